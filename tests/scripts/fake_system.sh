# A Debian system in a folder, for trying the set-up scripts without root and without touching the
# machine. Sourced by the tests beside it.
#
#   make_fake_system DIR [with-systemctl]   lays out DIR/root, DIR/bin and the fake package tools
#   in_fake_system DIR COMMAND...           runs COMMAND with only the fake tools and a few real ones
#
# The fakes act on DIR/root alone and write what they are asked to DIR/log. Their apt-get installs
# what DIR/catalog says of a package, one line a thing, as the package's own scripts would:
#
#   gpsd unit gpsd.socket sockets.target   ships the unit, enables it for the target and starts it
#   gpsd unit gpsd.service -               ships the unit and leaves it alone
#   gpsd line /etc/default/gpsd X="y"      adds a line to a file
#   librsvg2-bin tool rsvg-convert         installs DIR/tools/rsvg-convert as a command
#
# Starting a unit asks the root's usr/sbin/policy-rc.d first, as Debian's packages do: 101 says no.
# What was started is listed in root/run/started.

# The real commands that the scripts and the fakes may call. Anything else is not found, so that no
# script under test reaches the machine's own apt-get, sudo or systemctl; and those that write refuse
# a path outside DIR, so that a script which forgets the fake root fails instead of changing the
# machine.
fake_system_readers=(awk bash cat comm dirname env grep realpath sh sort)
fake_system_writers=(chmod cp ln mkdir rm sed tee touch)

make_fake_system() {
  local dir=$1 systemctl=${2:-}
  mkdir -p "$dir"/{root,bin,real,tools} "$dir"/root/{run,usr/bin,usr/sbin,etc/systemd/system}
  mkdir -p "$dir"/root/var/lib/{dpkg/fake,systemd/deb-systemd-helper-enabled}
  touch "$dir"/catalog "$dir"/log "$dir"/root/run/started
  local tool
  for tool in "${fake_system_readers[@]}"; do ln -s "$(command -v "$tool")" "$dir/real/$tool"; done
  local written
  for tool in "${fake_system_writers[@]}"; do
    written='"$@"'
    [[ $tool != ln ]] || written='"${@: -1}"' # what a link points at is not written
    cat >"$dir/real/$tool" <<GUARD
#!$(command -v bash)
for path in $written; do
  case \$path in
    /dev/null | /dev/std* | $(printf %q "$dir")/*) ;;
    /*) echo "fake system: $tool \$*: outside the fake system" >&2 && exit 97 ;;
  esac
done
exec $(command -v "$tool") "\$@"
GUARD
    chmod +x "$dir/real/$tool"
  done

  write_fake "$dir" sudo <<'EOF'
exec "$@"
EOF
  write_fake "$dir" dpkg-query <<'EOF'
db="$root/var/lib/dpkg/fake"
case $1 in
  -L) cat "$db/$2.list" 2>/dev/null || { echo "dpkg-query: package '$2' is not installed" >&2; exit 1; } ;;
  -W)
    format=${2#-f=}
    if [[ $# -ge 3 ]]; then
      [[ -f $db/$3.list ]] || { echo "dpkg-query: no packages found matching $3" >&2; exit 1; }
      set -- "$db/$3.list"
    else
      set -- "$db"/*.list
    fi
    for list in "$@"; do
      [[ -f $list ]] || continue
      name=${list##*/}
      line=${format//'${db:Status-Status}'/installed}
      printf '%b' "${line//'${Package}'/${name%.list}}"
    done ;;
  *) echo "fake dpkg-query: $*: not faked" >&2; exit 2 ;;
esac
EOF
  write_fake "$dir" apt-get <<'EOF'
[[ $1 == update ]] && exit 0
[[ $1 == install ]] || { echo "fake apt-get: $*: not faked" >&2; exit 2; }
shift
for package in "$@"; do
  [[ $package == -* ]] && continue
  list="$root/var/lib/dpkg/fake/$package.list"
  : >"$list"
  while read -r name kind what rest; do
    [[ $name == "$package" ]] || continue
    case $kind in
      unit)
        unit=/lib/systemd/system/$what
        mkdir -p "$root/lib/systemd/system" && touch "$root$unit" && echo "$unit" >>"$list"
        [[ $rest == - ]] && continue
        link=/etc/systemd/system/$rest.wants/$what
        mkdir -p "$root${link%/*}" && ln -sf "$unit" "$root$link"
        echo "$link" >>"$root/var/lib/systemd/deb-systemd-helper-enabled/$what.dsh-also"
        policy="$root/usr/sbin/policy-rc.d"
        verdict=0
        [[ -x $policy ]] && { "$policy" "$what" start || verdict=$?; }
        [[ $verdict == 101 ]] || echo "$what" >>"$root/run/started" ;;
      line)
        mkdir -p "$root${what%/*}" && echo "$rest" >>"$root$what" && echo "$what" >>"$list" ;;
      tool)
        cp "$fake/tools/$what" "$root/usr/bin/$what" && echo "/usr/bin/$what" >>"$list" ;;
    esac
  done <"$fake/catalog"
done
EOF
  [[ $systemctl != with-systemctl ]] || write_fake "$dir" systemctl <<'EOF'
verb= unit=
for word in "$@"; do
  case $word in
    --quiet) ;;
    is-enabled | disable) verb=$word ;;
    *) unit=$word ;;
  esac
done
links=("$root"/etc/systemd/system/*.wants/"$unit")
case $verb in
  is-enabled) [[ -L ${links[0]} ]] ;;
  disable) rm -f "${links[@]}" ;;
  *) echo "fake systemctl: $*: not faked" >&2; exit 2 ;;
esac
EOF
}

# Writes DIR/bin/NAME from the body on stdin, knowing the fake root and logging each call.
write_fake() {
  local dir=$1 name=$2
  {
    printf '#!/usr/bin/env bash\nset -u\nroot=%q fake=%q\n' "$dir/root" "$dir"
    printf 'echo "%s $*" >>"$fake/log"\n' "$name"
    cat
  } >"$dir/bin/$name"
  chmod +x "$dir/bin/$name"
}

in_fake_system() {
  local dir=$1
  shift
  (cd "$dir" && env -i HOME="$dir" PATH="$dir/bin:$dir/root/usr/bin:$dir/real" \
    WEXA_SYSTEM_ROOT="$dir/root" "$@")
}

# The units enabled in the fake root, one a line.
enabled_units() { find "$1"/root/etc/systemd/system -type l -printf '%P\n' | sort; }

not() { ! "$@"; }

# Counts a check; the test's last line says how many held.
checks_passed=0 checks_failed=0
check() {
  local what=$1
  shift
  if "$@"; then
    checks_passed=$((checks_passed + 1))
  else
    checks_failed=$((checks_failed + 1))
    echo "FAILED: $what" >&2
  fi
}
finish() {
  echo "$checks_passed passed, $checks_failed failed"
  [[ $checks_failed -eq 0 ]]
}

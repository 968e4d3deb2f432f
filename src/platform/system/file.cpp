#include "platform/system/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "platform/system/descriptor.h"
#include "platform/system/device_folder.h"
#include "platform/system/host_names.h"

namespace wexa {
namespace {

constexpr mode_t kNewFilePermissions = 0666;
constexpr std::size_t kCopyPiece = 65536;
constexpr char kDraftPrefix[] = ".wexa-";

// Without O_NONBLOCK, opening a named pipe would hang before it could be refused.
Descriptor OpenRegular(const std::string& path, int flags, struct stat* opened = nullptr) {
  Descriptor file(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, kNewFilePermissions));
  struct stat status;
  if (!file || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
  if (opened) *opened = status;
  return file;
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

std::string DraftNameBeside(const std::string& path) {
  static std::atomic<unsigned> drafts = 0;
  return FolderOf(path) + kDraftPrefix + std::to_string(getpid()) + '-' + std::to_string(++drafts);
}

bool IsAbandonedDraft(std::string_view name) {
  if (!name.starts_with(kDraftPrefix)) return false;
  name.remove_prefix(std::strlen(kDraftPrefix));
  pid_t writer = 0;
  std::from_chars(name.data(), name.data() + name.size(), writer);
  return writer > 0 && kill(writer, 0) != 0 && errno == ESRCH;
}

// Each draft being written has a link here to it, so that the next run finds the draft of a killed
// one in whatever folder it lies, even one that is never written to again.
std::string DraftRegister() { return ToHostPath(L"\\Temp\\.wexa-drafts") + '/'; }

std::string RegisterEntry(const std::string& draft) {
  return DraftRegister() + draft.substr(draft.rfind('/') + std::strlen(kDraftPrefix) + 1);
}

void Register(const std::string& draft) {
  const std::string entry = RegisterEntry(draft);
  if (symlink(draft.c_str(), entry.c_str()) == 0 || errno != ENOENT) return;
  mkdir(DraftRegister().c_str(), 0777);
  symlink(draft.c_str(), entry.c_str());
}

// The register goes once it is empty. Leaves errno as it was, to tell why a draft failed.
void Unregister(const std::string& draft) {
  const int error = errno;
  unlink(RegisterEntry(draft).c_str());
  rmdir(DraftRegister().c_str());
  errno = error;
}

// A run that is killed during a save leaves its draft behind, hidden and as large as the file. The
// register names each draft of a dead run wherever it lies, also in a folder that is never written
// to again; an entry is named as its draft, without the prefix. Drafts from before the register
// are found beside the file being saved, once a folder.
void RemoveAbandonedDrafts(const std::string& folder) {
  const std::string entries = DraftRegister();
  for (const std::string& name : HostFolderEntries(entries)) {
    const std::string entry = entries + name;
    if (!IsAbandonedDraft(kDraftPrefix + name)) continue;
    std::string draft(PATH_MAX, '\0');
    const ssize_t size = readlink(entry.c_str(), draft.data(), draft.size());
    draft.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    if (draft.ends_with('/' + (kDraftPrefix + name))) unlink(draft.c_str());
    unlink(entry.c_str());
  }
  rmdir(entries.c_str());

  static std::mutex mutex;
  static std::set<std::string> swept;
  const std::lock_guard lock(mutex);
  if (!swept.insert(folder).second) return;
  for (const std::string& name : HostFolderEntries(folder)) {
    if (IsAbandonedDraft(name)) unlink((folder + name).c_str());
  }
}

// Makes a rename last. Some file systems cannot sync a folder, which is no failure of the save.
void SyncFolder(const std::string& folder) {
  const Descriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (opened) fsync(opened.Get());
}

// Any failure to write, open or rename passes through here, with errno still telling why.
WriteResult Failure() {
  return errno == ENOSPC || errno == EDQUOT || errno == EFBIG ? WriteResult::kNoRoom
                                                              : WriteResult::kFailed;
}

// Going over a file size limit is then a failed write, not the end of the process.
void IgnoreFileSizeSignal() { [[maybe_unused]] static const auto once = signal(SIGXFSZ, SIG_IGN); }

}  // namespace

struct File::State {
  Descriptor file;
  WriteResult result = WriteResult::kWritten;  // the first failure
  std::string draft;                           // of a replacement, until it is renamed to `target`
  std::string target;
  // Where it was opened, and what it was there, for `IsAt`.
  std::wstring device_path;
  std::string device_folder;
  std::string host_path;
  dev_t device = 0;
  ino_t inode = 0;

  ~State() {
    if (draft.empty()) return;
    unlink(draft.c_str());
    Unregister(draft);
  }

  void OpenDraft(const std::string& path) {
    struct stat old;
    const bool exists = stat(path.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) errno = EISDIR;
    if (exists && (!S_ISREG(old.st_mode) || access(path.c_str(), W_OK) != 0)) return;
    target = exists ? ResolveHostPath(path) : path;  // a link stays a link
    RemoveAbandonedDrafts(FolderOf(target));
    std::string name;
    do {
      name = DraftNameBeside(target);
      // Registered first: a kill between the two steps leaves an entry for nothing, not a draft.
      Register(name);
      file = OpenRegular(name, O_WRONLY | O_CREAT | O_EXCL);
      if (!file) Unregister(name);
    } while (!file && errno == EEXIST);
    if (!file) return;
    draft = name;
    if (exists) fchmod(file.Get(), old.st_mode & ACCESSPERMS);
  }

  void Fail() {
    if (result == WriteResult::kWritten) result = Failure();
  }

  WriteResult CommitDraft() {
    if (fsync(file.Get()) != 0 || !file.Close()) return Failure();
    if (std::rename(draft.c_str(), target.c_str()) != 0) return Failure();
    Unregister(std::exchange(draft, {}));
    SyncFolder(FolderOf(target));
    return WriteResult::kWritten;
  }
};

File::File() = default;
File::File(File&&) noexcept = default;
File& File::operator=(File&&) noexcept = default;
File::~File() = default;

File::File(std::wstring_view path, Mode mode) : state_(std::make_unique<State>()) {
  IgnoreFileSizeSignal();
  const std::string host = ToHostPath(path);
  struct stat opened {};
  switch (mode) {
    case Mode::kRead: state_->file = OpenRegular(host, O_RDONLY, &opened); break;
    case Mode::kReplace: state_->OpenDraft(host); break;
    case Mode::kAppend:
      state_->file = OpenRegular(host, O_WRONLY | O_CREAT | O_APPEND, &opened);
      break;
    case Mode::kTruncate:
      state_->file = OpenRegular(host, O_WRONLY | O_CREAT | O_TRUNC, &opened);
      break;
  }
  if (!state_->file) {
    if (mode != Mode::kRead) open_result_ = Failure();
    state_.reset();
    return;
  }
  if (mode == Mode::kReplace) return;
  state_->device_path = path;
  state_->device_folder = DeviceFolder();
  state_->host_path = host;
  state_->device = opened.st_dev;
  state_->inode = opened.st_ino;
}

bool File::IsAt(std::wstring_view path) const {
  if (!state_ || state_->device_path.empty() || path != state_->device_path ||
      DeviceFolder() != state_->device_folder) {
    return false;
  }
  struct stat named;
  return stat(state_->host_path.c_str(), &named) == 0 && named.st_dev == state_->device &&
         named.st_ino == state_->inode;
}

std::optional<std::size_t> File::Read(void* destination, std::size_t count) {
  if (!state_) return std::nullopt;
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got =
        read(state_->file.Get(), static_cast<char*>(destination) + done, count - done);
    if (got == 0) break;
    if (got < 0 && errno != EINTR) return std::nullopt;
    if (got > 0) done += static_cast<std::size_t>(got);
  }
  return done;
}

bool File::Seek(std::uint64_t offset) {
  return state_ && lseek(state_->file.Get(), static_cast<off_t>(offset), SEEK_SET) >= 0;
}

std::uint64_t File::Size() const {
  struct stat status;
  if (!state_ || fstat(state_->file.Get(), &status) != 0) return 0;
  return static_cast<std::uint64_t>(status.st_size);
}

bool File::Write(const void* bytes, std::size_t count) {
  if (!state_) return false;
  for (std::size_t done = 0; done < count && state_->result == WriteResult::kWritten;) {
    const ssize_t put =
        write(state_->file.Get(), static_cast<const char*>(bytes) + done, count - done);
    if (put > 0) {
      done += static_cast<std::size_t>(put);
    } else if (put == 0 || errno != EINTR) {
      state_->Fail();
    }
  }
  return state_->result == WriteResult::kWritten;
}

WriteResult File::Close() {
  const std::unique_ptr<State> state = std::move(state_);
  if (!state) return std::exchange(open_result_, WriteResult::kFailed);
  if (state->result != WriteResult::kWritten) return state->result;
  if (!state->draft.empty()) return state->CommitDraft();
  return state->file.Close() ? WriteResult::kWritten : Failure();
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(std::wstring_view path) {
  File file(path, File::Mode::kRead);
  std::vector<std::uint8_t> bytes(file.Size());
  const std::optional<std::size_t> count = file.Read(bytes.data(), bytes.size());
  if (!count) return std::nullopt;
  bytes.resize(*count);
  return bytes;
}

bool WriteWholeFile(std::wstring_view path, std::span<const std::uint8_t> bytes) {
  File file(path, File::Mode::kReplace);
  file.Write(bytes);
  return file.Close() == WriteResult::kWritten;
}

bool WriteWholeFile(std::wstring_view path, std::string_view text) {
  return WriteWholeFile(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

bool CopyFile(std::wstring_view source, std::wstring_view destination) {
  File from(source, File::Mode::kRead);
  File to(destination, File::Mode::kReplace);
  std::vector<std::uint8_t> piece(kCopyPiece);
  while (const std::optional<std::size_t> count = from.Read(piece.data(), piece.size())) {
    if (*count == 0) return to.Close() == WriteResult::kWritten;
    if (!to.Write(piece.data(), *count)) break;
  }
  return false;
}

}  // namespace wexa

/*
 * Opens both ends of a pseudo terminal: tests write and read at the far end, and the program opens
 * the near one by its path.
 */
#include "support/pseudo_terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

#include "support/eventually.h"

namespace wexa {

PseudoTerminal::PseudoTerminal() : far_end_(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
  char name[64] = "";
  EXPECT_TRUE(unlockpt(far_end_) == 0 && ptsname_r(far_end_, name, sizeof name) == 0);
  path_ = name;

  // Held open, so that the line stays up and raw while the program closes and reopens its port.
  near_end_ = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  // Raw mode turns off echo and line editing, so bytes pass through unchanged.
  termios line{};
  tcgetattr(near_end_, &line);
  cfmakeraw(&line);
  tcsetattr(near_end_, TCSANOW, &line);
}

PseudoTerminal::~PseudoTerminal() { Close(); }

void PseudoTerminal::Write(std::string_view bytes) const {
  EXPECT_EQ(write(far_end_, bytes.data(), bytes.size()), std::ssize(bytes));
}

std::string PseudoTerminal::Read(std::size_t count) const {
  std::string bytes(count, '\0');
  std::size_t done = 0;
  pollfd input{far_end_, POLLIN, 0};
  // The patience applies to each wait, not to the whole read: every piece that arrives starts it
  // anew.
  while (done < count && poll(&input, 1, kPatienceMs) > 0) {
    const ssize_t got = read(far_end_, bytes.data() + done, count - done);
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  return bytes.substr(0, done);
}

void PseudoTerminal::Close() {
  for (int* end : {&near_end_, &far_end_}) {
    // The -1 marks an end as closed, so the destructor can follow an earlier Close.
    if (*end >= 0) close(std::exchange(*end, -1));
  }
}

}  // namespace wexa

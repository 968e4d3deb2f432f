/*
 * Runs a program with its three standard streams bound to files in memory, so a test can read what
 * was written at any time, even after the end. The constructor forks and starts the program
 * through `env`; `IsRunning` collects the exit status, and `Signal`, `Wait` and the destructor all
 * go through it. `RunTool` and `ToolOutput` wrap this for programs that run to their end.
 */
#include "support/child_process.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace wexa {
namespace {

constexpr int kMissingProgram = 127;
constexpr int kSignalExitBase = 128;

// Unlike a pipe it never fills, so the child cannot block on it.
int MemoryFile(std::string_view content = "") {
  // The child keeps only the copies that `dup2` makes, as those lose the close-on-exec flag.
  // Writing with `pwrite` leaves the file position at 0, where the child starts to read.
  const int file = memfd_create("child", MFD_CLOEXEC);
  EXPECT_EQ(pwrite(file, content.data(), content.size(), 0), std::ssize(content));
  return file;
}

// The child shares this file's position, so a plain `read` would move the place where it writes
// next; `pread` does not.
std::string ContentOf(int file) {
  std::string text;
  char piece[16384];
  for (ssize_t count = 0; (count = pread(file, piece, sizeof piece, std::ssize(text))) > 0;) {
    text.append(piece, static_cast<std::size_t>(count));
  }
  return text;
}

// The pointers lead into `texts`, which must stay unchanged while the list is in use.
std::vector<char*> NullEndedList(std::vector<std::string>& texts) {
  std::vector<char*> list;
  list.reserve(texts.size() + 1);
  for (std::string& text : texts) list.push_back(text.data());
  list.push_back(nullptr);
  return list;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const Options& options)
    : output_(MemoryFile()), errors_(MemoryFile()) {
  // Servers such as gpsd are installed outside an ordinary user's PATH.
  const char* path = std::getenv("PATH");
  std::vector<std::string> words = {"env", "PATH=" + std::string(path ? path : "") + ":/usr/sbin"};
  // These follow PATH, so an option that names PATH again wins.
  words.insert(words.end(), options.environment.begin(), options.environment.end());
  words.insert(words.end(), command.begin(), command.end());
  const std::vector<char*> arguments = NullEndedList(words);

  const int input = MemoryFile(options.input);
  id_ = fork();
  if (id_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(input, STDIN_FILENO);
    dup2(output_, STDOUT_FILENO);
    dup2(errors_, STDERR_FILENO);
    execv("/usr/bin/env", arguments.data());
    // Reached only if `execv` fails; `_exit` skips the exit handlers and buffers inherited from
    // the test.
    _exit(kMissingProgram);
  }
  close(input);
  // With an exit code set, `Signal` never calls `kill` with -1, which would reach every process
  // the user may signal.
  if (id_ < 0) exit_code_ = kMissingProgram;
}

ChildProcess::~ChildProcess() {
  Signal(SIGKILL);
  Wait();
  close(output_);
  close(errors_);
}

bool ChildProcess::IsRunning() {
  int status = 0;
  // The status can be collected only once, so it is kept. Signal 9 gives 128 + 9 = 137.
  if (!exit_code_ && waitpid(id_, &status, WNOHANG) == id_) {
    exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalExitBase + WTERMSIG(status);
  }
  return !exit_code_;
}

void ChildProcess::Signal(int number) {
  if (IsRunning()) kill(id_, number);
}

std::optional<int> ChildProcess::Wait(int timeout_ms) {
  Eventually([this] { return !IsRunning(); }, timeout_ms);
  return exit_code_;
}

std::string ChildProcess::Output() const { return ContentOf(output_); }

std::string ChildProcess::Errors() const { return ContentOf(errors_); }

ToolResult RunTool(const std::vector<std::string>& command, std::string_view input) {
  ChildProcess tool(command, {.input = std::string(input)});
  const int exit_code = tool.Wait(4 * kPatienceMs).value_or(-1);
  return {exit_code, tool.Output(), tool.Errors()};
}

std::string ToolOutput(const std::vector<std::string>& command, std::string_view input) {
  ToolResult result = RunTool(command, input);
  EXPECT_EQ(result.exit_code, 0) << command.front() << ": " << result.errors;
  return std::move(result.output);
}

}  // namespace wexa

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/eventually.h"

namespace wexa {

// Another program, found on PATH and run without a shell. It never outlives this object, nor the
// thread that started it.
class ChildProcess {
 public:
  struct Options {
    std::string input;
    std::vector<std::string> environment;  // "NAME=value", on top of this process's
  };

  explicit ChildProcess(const std::vector<std::string>& command) : ChildProcess(command, {}) {}
  ChildProcess(const std::vector<std::string>& command, const Options& options);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  int Id() const { return id_; }
  bool IsRunning();
  void Signal(int number);

  // The exit code (127 for a missing program, 128 + the signal that ended it); nothing when it is
  // still running after the time-out.
  std::optional<int> Wait(int timeout_ms = kPatienceMs);

  // What it has written so far.
  std::string Output() const;
  std::string Errors() const;

 private:
  int id_ = -1;
  int output_ = -1;
  int errors_ = -1;
  std::optional<int> exit_code_;
};

struct ToolResult {
  int exit_code = -1;  // -1 when it did not end
  std::string output;
  std::string errors;
};

// Runs an outside tool to its end.
ToolResult RunTool(const std::vector<std::string>& command, std::string_view input = "");

// The same for a tool that must succeed: fails the test otherwise. Gives its output.
std::string ToolOutput(const std::vector<std::string>& command, std::string_view input = "");

}  // namespace wexa

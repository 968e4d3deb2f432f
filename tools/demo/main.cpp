// Runs the program on a throw-away device, with a receiver that walks round an invented lake.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "demo/demo_device.h"
#include "demo/lake_walk.h"
#include "demo/map_picture.h"
#include "platform/system/process.h"
#include "receiver/simulated_receiver.h"

namespace wexa::demo {
namespace {

int Fail(const char* what) {
  std::fprintf(stderr, "demo: cannot %s\n", what);
  return EXIT_FAILURE;
}

int RunToItsEnd(char** command) {
  pid_t program = 0;
  // The result is an error number, not -1. The path is used as given, without a search through
  // PATH.
  if (posix_spawn(&program, command[0], nullptr, nullptr, command, environ) != 0) {
    return Fail("start the program");
  }
  // Passes a request to stop on to the program, so that this process can still wait for it and
  // tidy up.
  const TerminationWatcher watcher([program] { kill(program, SIGTERM); });
  // A wait interrupted by a signal is taken up again. A program killed by a signal has no exit
  // status and counts as a failure.
  int status = 0;
  while (waitpid(program, &status, 0) < 0 && errno == EINTR) continue;
  return WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE;
}

int RunIn(const std::string& folder, char** command) {
  // Must come before the spawn, which hands this environment to the program.
  setenv("WEXA_DEVICE", (folder + "/device").c_str(), 1);
  SimulatedReceiver receiver(folder + "/receiver");
  if (!receiver.IsPluggedIn()) return Fail("open a pseudo-terminal");
  if (!FurnishDevice(receiver.Path(), DrawMapPicture())) return Fail("write the demo's files");
  receiver.StartWalking(LakeWalk(kHeadStartSeconds));
  return RunToItsEnd(command);
}

}  // namespace
}  // namespace wexa::demo

int main(int count, char** arguments) {
  if (count != 2) {
    std::fputs("usage: demo PROGRAM\n", stderr);
    return 2;
  }
  std::string folder = std::filesystem::temp_directory_path() / "wexavelmora-demo-XXXXXX";
  // Replaces the X's in place, so folder holds the real name from here on.
  if (!mkdtemp(folder.data())) return wexa::demo::Fail("make a temporary folder");
  const int exit_code = wexa::demo::RunIn(folder, arguments + 1);
  // With an error code remove_all reports failure without throwing, and the program's exit code is
  // still returned.
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return exit_code;
}

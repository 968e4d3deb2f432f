#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/child_process.h"
#include "support/ui_driver.h"

namespace wexa {
namespace {

constexpr const char* kChildVariable = "WEXA_PROCESS_END_CHILD";
constexpr const char* kAsChild = "WEXA_PROCESS_END_CHILD=1";

std::string ThisTestsName() {
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  return std::string(test.test_suite_name()) + '.' + test.name();
}

// Qt is torn down after everything of ours, as the process ends, and it still reaches the thread
// that it first ran on: a screen driven from a thread of the tests leaves that teardown nothing
// freed to touch. Memcheck sees every access; a damaged heap shows only now and then.
TEST(ProcessEnd, AfterAScreenTouchesNoFreedMemory) {
  if (std::getenv(kChildVariable)) {
    UiDriver ui;
    ui.PressKey(Key::kEnter);
    return;
  }
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "valgrind runs no sanitized program";
#endif
  const std::string self = std::filesystem::read_symlink("/proc/self/exe");
  ChildProcess run({"valgrind", "--quiet", "--vgdb=no", "--error-exitcode=99", self,
                    "--gtest_filter=" + ThisTestsName()},
                   {.environment = {kAsChild}});
  EXPECT_EQ(run.Wait(4 * kPatienceMs), 0) << run.Errors();
}

}  // namespace
}  // namespace wexa

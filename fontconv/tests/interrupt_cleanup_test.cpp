// A signal that ends a run leaves no file of the run's behind, and the run
// still ends with the signal's own status. Each case runs in a child
// process, which the signal ends.
#include "interrupt_cleanup.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "fakes.h"
#include "script_fixture.h"

namespace fontconv::test {
namespace {

using Call = FaultyFileSystem::Call;

struct Ending {
  int signal = 0;   // the signal that ended the child, or 0
  int status = -1;  // its exit status when it exited
};

// Runs `body` in a child process and waits for its end; `meanwhile` runs
// in this process while the child lives, with the child's id.
Ending InChild(const std::function<void()>& body,
               const std::function<void(pid_t)>& meanwhile = nullptr) {
  const pid_t child = ::fork();
  if (child == 0) {
    const rlimit no_core{0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core);
    body();
    ::_exit(0);
  }
  Ending ending;
  if (child < 0) return ending;
  if (meanwhile) meanwhile(child);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) ending.signal = WTERMSIG(status);
  if (WIFEXITED(status)) ending.status = WEXITSTATUS(status);
  return ending;
}

class InterruptCleanupTest : public testing::Test {
 protected:
  suite_test::TempFolder dir_{suite_test::TempFolder::Mode::kEnter};
};

TEST_F(InterruptCleanupTest, EachSignalRemovesTheRegisteredFilesAndEndsTheRunAsItWould) {
  for (int signal_number : {SIGHUP, SIGINT, SIGTERM, SIGPIPE, SIGQUIT, SIGXFSZ}) {
    dir_.Write("registered", "partial");
    dir_.Write("withdrawn", "kept");
    const Ending ending = InChild([signal_number] {
      InstallInterruptCleanup();
      RegisterRemoval("registered");
      WithdrawRemoval(RegisterRemoval("withdrawn"));
      ::raise(signal_number);
    });
    EXPECT_EQ(ending.signal, signal_number) << strsignal(signal_number);
    EXPECT_FALSE(dir_.Has("registered")) << strsignal(signal_number);
    EXPECT_EQ(dir_.Read("withdrawn"), "kept") << strsignal(signal_number);
  }
}

TEST_F(InterruptCleanupTest, ASignalIgnoredFromTheStartStaysIgnored) {
  dir_.Write("registered", "partial");
  const Ending ending = InChild([] {
    ::signal(SIGHUP, SIG_IGN);
    InstallInterruptCleanup();
    RegisterRemoval("registered");
    ::raise(SIGHUP);
    ::_exit(7);
  });
  EXPECT_EQ(ending.signal, 0);
  EXPECT_EQ(ending.status, 7);
  EXPECT_TRUE(dir_.Has("registered"));
}

TEST_F(InterruptCleanupTest, WhileHeldASignalWaitsForTheStepToEnd) {
  const Ending ending = InChild([] {
    InstallInterruptCleanup();
    {
      InterruptsHeld held;
      ::raise(SIGTERM);
      // Still running: the step makes its file and registers it.
      suite_test::WriteWholeFile("made", "partial");
      RegisterRemoval("made");
    }
    ::_exit(7);
  });
  EXPECT_EQ(ending.signal, SIGTERM);
  EXPECT_FALSE(dir_.Has("made"));
}

// The script form on a file system without files that have no name: the
// hidden temporary file that a conversion in progress holds is gone after
// the signal, and an old output is as it was.
TEST_F(InterruptCleanupTest, AConversionCutByASignalLeavesNoTemporaryFile) {
  ASSERT_EQ(::mkfifo("in.rsrc", 0600), 0);
  const std::string fork = ExampleFork();
  for (const bool force : {false, true}) {
    if (force) dir_.Write("in.pfb", "old");
    const auto before = dir_.Names();
    bool seen = false;
    const Ending ending = InChild(
        [force] {
          InstallInterruptCleanup();
          FakeSystem system;
          system.files.Fail(Call::kCreateUnnamed, EOPNOTSUPP);
          std::vector<std::string> words = {"--pfb", "in.rsrc"};
          if (force) words.push_back("--force");
          RunScriptForm(system, words);
        },
        [&](pid_t child) {
          // Half the fork, then the signal while the child waits for more.
          const int fd = ::open("in.rsrc", O_WRONLY);
          const ssize_t half = static_cast<ssize_t>(fork.size() / 2);
          EXPECT_EQ(::write(fd, fork.data(), half), half);
          for (int tries = 0; tries < 500 && !seen; ++tries) {
            for (const std::string& name : dir_.Names()) seen |= name.starts_with(".fontconv-");
            if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(10));
          }
          ::kill(child, SIGTERM);
          ::close(fd);
        });
    EXPECT_TRUE(seen) << "force " << force;
    EXPECT_EQ(ending.signal, SIGTERM) << "force " << force;
    EXPECT_EQ(dir_.Names(), before) << "force " << force;
    if (force) {
      EXPECT_EQ(dir_.Read("in.pfb"), "old");
    }
  }
}

// The program itself, killed while it converts, by each signal and by
// SIGKILL, which no handler sees: its output has no name until it is
// complete, so nothing is left.
TEST_F(InterruptCleanupTest, TheProgramKilledWhileItConvertsLeavesNothing) {
  ASSERT_EQ(::mkfifo("in.rsrc", 0600), 0);
  dir_.Write("old.pfa", "old");
  const std::string fork = ExampleFork();
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
    for (const bool force : {false, true}) {
      const auto before = dir_.Names();
      const Ending ending = InChild(
          [force] {
            // Without --force to a new name, with it over the old file.
            std::vector<const char*> argv = {FONTCONV_BINARY, "--hex", "-o"};
            argv.push_back(force ? "old.pfa" : "new.pfa");
            if (force) argv.push_back("--force");
            argv.push_back("in.rsrc");
            argv.push_back(nullptr);
            ::execv(FONTCONV_BINARY, const_cast<char* const*>(argv.data()));
          },
          [&](pid_t child) {
            const int fd = ::open("in.rsrc", O_WRONLY);
            const ssize_t half = static_cast<ssize_t>(fork.size() / 2);
            EXPECT_EQ(::write(fd, fork.data(), half), half);
            // Time for the program to take in what it was given.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            ::kill(child, signal_number);
            ::close(fd);
          });
      EXPECT_EQ(ending.signal, signal_number) << strsignal(signal_number) << " " << force;
      EXPECT_EQ(dir_.Names(), before) << strsignal(signal_number) << " " << force;
      EXPECT_EQ(dir_.Read("old.pfa"), "old") << strsignal(signal_number);
    }
  }
}

}  // namespace
}  // namespace fontconv::test

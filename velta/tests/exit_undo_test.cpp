// The undo registry in a child process of its own: what a signal or the
// exit runs, and what it leaves alone.
#include "platform/exit_undo.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <functional>

#include "suite_test/temp_folder.h"

namespace velta {
namespace {

// Exit status 42 shows that this handler ran. _exit may be called from a signal handler and skips
// the functions registered for exit.
extern "C" void EndWith42(int) { ::_exit(42); }

TEST(ExitUndo, SignalsAndTheExitRunWhatIsStillRegistered) {
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> child;  // ends the child
    int exit_status;                                     // or -1
    int signal;                                          // or 0
    bool file_stays;
  } const cases[] = {
      {"a signal removes the file, then ends the program",
       [](const std::string& path) {
         exit_undo::RemoveFile(path);
         ::raise(SIGTERM);
         ::_exit(0);
       },
       -1,
       SIGTERM,
       false},
      {"the exit removes it",
       [](const std::string& path) {
         exit_undo::RemoveFile(path);
         // std::exit runs the functions registered for exit, which _exit does not; the removal in
         // this row depends on that.
         std::exit(3);
       },
       3,
       0,
       false},
      {"a forgotten undo is not run, and the signal acts as before",
       [](const std::string& path) {
         exit_undo::Forget(exit_undo::RemoveFile(path));
         ::raise(SIGHUP);
         ::_exit(0);
       },
       -1,
       SIGHUP,
       true},
      {"the handler in force before comes back once nothing is registered",
       [](const std::string& path) {
         ::signal(SIGINT, EndWith42);
         // SIGINT already has its own handler when the undo is registered. RunNow removes the file
         // and leaves nothing registered, so the raised signal has to reach EndWith42.
         const exit_undo::Token token = exit_undo::RemoveFile(path);
         exit_undo::RunNow(token);
         ::raise(SIGINT);
         ::_exit(0);
       },
       42,
       0,
       false},
      {"an ignored signal stays ignored",
       [](const std::string& path) {
         ::signal(SIGHUP, SIG_IGN);
         // The ignored SIGHUP must not trigger the undo, and _exit skips the exit functions, so
         // the file is still there at the end.
         exit_undo::RemoveFile(path);
         ::raise(SIGHUP);
         ::_exit(7);
       },
       7,
       0,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    suite_test::TempFolder dir;
    const std::string path = dir.Write("ch2.$$$", "half a chapter");
    // A child has its own copy of the registry and of the signal settings, so no row affects the
    // next and the raised signals do not end the test program.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      c.child(path);
      ::_exit(99);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The wait status tells death by a signal from a normal exit, so a row is checked for one of
    // the two.
    if (c.signal != 0) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.exit_status) << status;
    }
    EXPECT_EQ(dir.Has("ch2.$$$"), c.file_stays);
  }
}

}  // namespace
}  // namespace velta

/*
 * Runs the saving and undoing of terminal modes against a pseudo-terminal, whose master side shows
 * what was written and whose slave side shows the modes in force. The code under test keeps its
 * state in static variables, so tests in one process share it; the signal test forks a child for
 * each case.
 */
#include "terminal/terminal_modes.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <string>

namespace stylar {
namespace {

// A pseudo-terminal whose slave side stands in for the user's terminal.
struct Pty {
  Pty() { ok = ::openpty(&master, &slave, nullptr, nullptr, nullptr) == 0; }
  ~Pty() {
    if (ok) {
      ::close(master);
      ::close(slave);
    }
  }
  void MakeRaw() const {
    struct termios raw;
    ::tcgetattr(slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave, TCSANOW, &raw);
  }
  // Raw mode clears ICANON and ECHO among these flags, so comparing them tells raw from restored.
  tcflag_t LocalFlags() const {
    struct termios t;
    ::tcgetattr(slave, &t);
    return t.c_lflag;
  }
  // What reached the terminal, read until nothing more comes for 200 ms.
  std::string Drain() const {
    std::string out;
    char buf[256];
    struct pollfd fds = {master, POLLIN, 0};
    // A timeout gives 0 and ends the loop; a failed read ends it too.
    while (::poll(&fds, 1, 200) > 0) {
      ssize_t n = ::read(master, buf, sizeof buf);
      if (n <= 0) break;
      out.append(buf, static_cast<size_t>(n));
    }
    return out;
  }
  int master = -1;
  int slave = -1;
  bool ok = false;
};

TEST(TerminalModes, UndoRestoresTheModesAndWritesTheUndoStringsLatestFirst) {
  // RunUndo prefers standard output when that is a terminal, and the strings would then never
  // reach the pseudo-terminal.
  if (::isatty(STDOUT_FILENO)) GTEST_SKIP() << "the undo strings would go to this terminal";
  Pty pty;
  ASSERT_TRUE(pty.ok);
  const tcflag_t cooked = pty.LocalFlags();
  ASSERT_TRUE(cooked & ICANON);
  ASSERT_TRUE(terminal_modes::SaveModes(pty.slave));
  terminal_modes::RegisterUndo("<leave screen>");
  terminal_modes::RegisterUndo("<show cursor>");
  pty.MakeRaw();
  ASSERT_FALSE(pty.LocalFlags() & ICANON);
  terminal_modes::RunUndo();
  terminal_modes::RunUndo();  // a second run does nothing more
  EXPECT_EQ(pty.LocalFlags(), cooked);
  EXPECT_EQ(pty.Drain(), "<show cursor><leave screen>");
}

TEST(TerminalModes, NoTerminalNoModes) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  // A pipe has no terminal modes, so tcgetattr fails and nothing is saved.
  EXPECT_FALSE(terminal_modes::SaveModes(fds[0]));
  ::close(fds[0]);
  ::close(fds[1]);
}

TEST(TerminalModes, ASignalRestoresTheTerminalAndStillEndsTheProgram) {
  const struct {
    int sig;
    bool ignored_at_start;  // as under nohup: it stays ignored
  } cases[] = {
      {SIGTERM, false},
      {SIGINT, false},
      {SIGHUP, false},
      {SIGQUIT, false},
      {SIGUSR1, false},
      {SIGALRM, false},
      {SIGHUP, true},
      {SIGTERM, true},
  };
  for (const auto& c : cases) {
    Pty pty;
    ASSERT_TRUE(pty.ok);
    const tcflag_t cooked = pty.LocalFlags();
    // The child gets its own handlers and may die of the signal without taking the test program
    // along.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Whatever the test itself was started with.
      ::signal(c.sig, c.ignored_at_start ? SIG_IGN : SIG_DFL);
      // This also clears the done flag, which a child forked after an earlier RunUndo inherits as
      // set; RunUndo would otherwise return at once.
      terminal_modes::SaveModes(pty.slave);
      terminal_modes::InstallHandlers();
      pty.MakeRaw();
      ::raise(c.sig);
      // Needed by hand because _exit skips the atexit handler that InstallHandlers registers.
      terminal_modes::RunUndo();
      ::_exit(0);  // reached only when the signal is ignored
    }
    int status = 0;
    // Waiting first makes sure the child has finished its undo before the modes are read below.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (c.ignored_at_start) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.sig;
    } else {
      EXPECT_TRUE(WIFSIGNALED(status)) << c.sig;
      // The handler restores the modes, resets the signal to its default and raises it again, so
      // the parent sees a death by that same signal and not a plain exit.
      EXPECT_EQ(WTERMSIG(status), c.sig);
    }
    EXPECT_EQ(pty.LocalFlags(), cooked) << c.sig;
  }
}

}  // namespace
}  // namespace stylar

// The program as a user starts it: --help and --version, the refusal of
// anything but a terminal, and a run on a pseudo-terminal of 80 x 25 from
// the title screen to the exit screen. tests/e2e.sh goes further, in tmux.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace stylar {
namespace {

struct Outcome {
  int status = -1;  // the exit status as the shell sees it
  std::string out;
  std::string err;
};

// Reads what `fd` gives until it ends or `done` says enough; false when the
// deadline passed first.
template <typename Done>
bool ReadUntil(int fd, std::string& into, std::chrono::seconds limit, Done done) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  char buffer[4096];
  while (!done(into)) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    struct pollfd ready = {fd, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got <= 0) return true;  // the other side has closed
    into.append(buffer, static_cast<size_t>(got));
  }
  return true;
}

int ExitStatus(pid_t child) {
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::vector<char*> Argv(std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  return argv;
}

// Runs the program with `args`, standard input from /dev/null and the two
// output streams into pipes.
Outcome RunWithoutTerminal(std::vector<std::string> args) {
  Outcome outcome;
  int out[2], err[2];
  if (::pipe(out) != 0 || ::pipe(err) != 0) return outcome;
  args.insert(args.begin(), STYLAR_BINARY);
  std::vector<char*> argv = Argv(args);
  const pid_t child = ::fork();
  if (child == 0) {
    const int null = ::open("/dev/null", O_RDONLY);
    ::dup2(null, STDIN_FILENO);
    ::dup2(out[1], STDOUT_FILENO);
    ::dup2(err[1], STDERR_FILENO);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  const auto until_end = [](const std::string&) { return false; };
  ReadUntil(out[0], outcome.out, std::chrono::seconds(30), until_end);
  ReadUntil(err[0], outcome.err, std::chrono::seconds(30), until_end);
  ::close(out[0]);
  ::close(err[0]);
  if (child > 0) outcome.status = ExitStatus(child);
  return outcome;
}

TEST(Program, PrintsItsVersionAndItsHelp) {
  const Outcome version = RunWithoutTerminal({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "stylar 1.2\n");
  const Outcome help = RunWithoutTerminal({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: stylar\n")) << help.out;
  EXPECT_EQ(help.err, "");
}

TEST(Program, NeedsATerminalAndSaysSoInOneLine) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, std::vector<std::string>{"--help", "--version"}}) {
    const Outcome run = RunWithoutTerminal(args);
    EXPECT_EQ(run.status, 1) << args.size();
    EXPECT_EQ(run.out, "") << args.size();
    EXPECT_EQ(run.err, "stylar: needs a terminal on standard input and output\n");
  }
}

TEST(Program, RunsOnATerminalFromTheTitleToTheExitScreen) {
  struct winsize size = {};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  std::vector<std::string> words = {STYLAR_BINARY};
  std::vector<char*> argv = Argv(words);
  const pid_t child = ::forkpty(&master, nullptr, nullptr, &size);
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::setenv("TERM", "xterm", 1);
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  std::string screen;
  const bool titled = ReadUntil(master, screen, std::chrono::seconds(60), [](const std::string& s) {
    return s.find("Evaluator") != std::string::npos;
  });
  EXPECT_TRUE(titled) << "no title screen";
  // Esc on the title screen ends the program at once, on the exit screen.
  const char esc = '\033';
  EXPECT_EQ(::write(master, &esc, 1), 1);
  std::string rest;
  const bool ended =
      ReadUntil(master, rest, std::chrono::seconds(60), [](const std::string&) { return false; });
  if (!ended) ::kill(child, SIGKILL);
  EXPECT_EQ(ExitStatus(child), 0);
  ::close(master);
  EXPECT_NE(rest.find("Version 1.2"), std::string::npos);
  EXPECT_NE(rest.find("Tarnfield Software"), std::string::npos);
}

// Compiles terminfo `source` into the folder `dir`; true when tic did.
bool CompileDescription(const TempFolder& folder, const std::string& dir,
                        const std::string& source) {
  const std::string file = folder.Write("description.src", source);
  const pid_t child = ::fork();
  if (child == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    ::execlp("tic", "tic", "-o", dir.c_str(), file.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return child > 0 && ExitStatus(child) == 0;
}

bool SameModes(const struct termios& a, const struct termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

TEST(Program, RefusesATerminalThatCannotShowTheScreenAndLeavesItAlone) {
  TempFolder folder;
  const std::string terminfo = folder.MakeDir("terminfo");
  ASSERT_TRUE(CompileDescription(folder,
                                 terminfo,
                                 "stylar-nocup|without cursor addressing,\n"
                                 "\tcols#80, lines#25, bel=^G, cr=\\r, cud1=\\n, ind=\\n,\n"
                                 "\tclear=\\E[H\\E[J,\n"
                                 "stylar-noclear|without a way to clear the screen,\n"
                                 "\tcols#80, lines#25, bel=^G, cr=\\r, cud1=\\n, ind=\\n,\n"
                                 "\tcup=\\E[%i%p1%d;%p2%dH,\n"))
      << "tic failed";
  struct Case {
    const char* term;
    const char* message;
  } cases[] = {
      {"dumb",
       "stylar: the terminal type \"dumb\" cannot place the cursor (it has no cursor "
       "addressing)\n"},
      {"stylar-nocup",
       "stylar: the terminal type \"stylar-nocup\" cannot place the cursor (it "
       "has no cursor addressing)\n"},
      {"stylar-noclear", "stylar: the terminal type \"stylar-noclear\" cannot clear the screen\n"},
      {"stylar-unknown", "stylar: this terminal type is unknown to curses\n"},
  };
  for (const Case& c : cases) {
    int master = -1, slave = -1;
    struct winsize size = {};
    size.ws_row = 25;
    size.ws_col = 80;
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, &size), 0);
    struct termios before;
    ASSERT_EQ(::tcgetattr(slave, &before), 0);
    // A line typed before the start, which a refusal must not throw away;
    // its echo is read off first.
    ASSERT_EQ(::write(master, "q\n", 2), 2);
    std::string echo;
    ReadUntil(master, echo, std::chrono::seconds(10), [](const std::string& got) {
      return got.find('\n') != std::string::npos;
    });
    int err[2];
    ASSERT_EQ(::pipe(err), 0);
    std::vector<std::string> words = {STYLAR_BINARY};
    std::vector<char*> argv = Argv(words);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::setsid();
      ::ioctl(slave, TIOCSCTTY, 0);
      ::dup2(slave, STDIN_FILENO);
      ::dup2(slave, STDOUT_FILENO);
      ::dup2(err[1], STDERR_FILENO);
      ::setenv("TERM", c.term, 1);
      ::setenv("TERMINFO", terminfo.c_str(), 1);
      ::setenv("LC_ALL", "C.UTF-8", 1);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(err[1]);
    std::string message;
    const bool ended = ReadUntil(
        err[0], message, std::chrono::seconds(10), [](const std::string&) { return false; });
    if (!ended) ::kill(child, SIGKILL);  // it took the terminal
    ::close(err[0]);
    EXPECT_EQ(ExitStatus(child), 1) << c.term;
    EXPECT_EQ(message, c.message);
    struct termios after;
    ASSERT_EQ(::tcgetattr(slave, &after), 0);
    EXPECT_TRUE(SameModes(before, after)) << c.term << ": the terminal's modes changed";
    // Nothing was written to the terminal, and the key typed is still there.
    struct pollfd ready = {master, POLLIN, 0};
    EXPECT_EQ(::poll(&ready, 1, 100), 0) << c.term << ": bytes were written to the terminal";
    int typed = 0;
    EXPECT_EQ(::ioctl(slave, FIONREAD, &typed), 0);
    EXPECT_EQ(typed, 2) << c.term << ": the input was thrown away";
    ::close(master);
    ::close(slave);
  }
}

}  // namespace
}  // namespace stylar

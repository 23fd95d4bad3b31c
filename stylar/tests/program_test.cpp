// The program as a user starts it: --help and --version, the refusal of
// anything but a terminal, and a run on a pseudo-terminal of 80 x 25 from
// the title screen to the exit screen. tests/e2e.sh goes further, in tmux.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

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

}  // namespace
}  // namespace stylar

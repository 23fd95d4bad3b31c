// The program on a real (pseudo) terminal: the screen is placed through the
// terminal's description rather than written as plain text.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>

#include "suite_test/temp_folder.h"

namespace texfill {
namespace {

struct TerminalRun {
  std::string shown;
  int exit_code = -1;
};

// In the child: makes the terminal slave_name its controlling terminal and
// its standard streams, and starts texfill in dir with TERM=xterm.
[[noreturn]] void StartOnTerminal(const std::string& slave_name, int master,
                                  const std::string& dir) {
  setsid();
  int slave = open(slave_name.c_str(), O_RDWR);
  if (slave < 0) _exit(126);
  dup2(slave, 0);
  dup2(slave, 1);
  dup2(slave, 2);
  if (slave > 2) close(slave);
  close(master);
  if (chdir(dir.c_str()) != 0) _exit(126);
  setenv("TERM", "xterm", 1);
  execl(TEXFILL_BINARY, "texfill", static_cast<char*>(nullptr));
  _exit(127);
}

// Runs texfill in dir on a new pseudo-terminal of type xterm, types the bytes
// ahead (the terminal keeps them for the program's reads) and gathers what the
// terminal receives until the program ends; gives up after ten seconds.
TerminalRun RunOnTerminal(const std::string& dir, const std::string& typed) {
  TerminalRun run;
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return run;
  std::string slave_name = ptsname(master);
  pid_t pid = fork();
  if (pid == 0) StartOnTerminal(slave_name, master, dir);
  if (write(master, typed.data(), typed.size()) != static_cast<ssize_t>(typed.size())) {
    ADD_FAILURE() << "typing failed";
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  char buffer[4096];
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      kill(pid, SIGKILL);
      ADD_FAILURE() << "texfill did not end";
      break;
    }
    pollfd ready{master, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
    ssize_t got = read(master, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;  // the program has ended and closed the terminal
    run.shown.append(buffer, static_cast<size_t>(got));
  }
  int status = 0;
  waitpid(pid, &status, 0);
  close(master);
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(TerminalProgram, PlacesEveryTextThroughTheTerminal) {
  suite_test::TempFolder temp;
  const std::string name = temp.Path();
  TerminalRun run = RunOnTerminal(name, "out.txt\n0.1\ny\nn\nn\n");
  EXPECT_EQ(run.exit_code, 0);
  const char* expected[] = {
      "\x1b[H\x1b[2J\x1b[3;22HTEXFILL -- The Greeked Text Utility",
      "\x1b[10;10H\x1b[KFilename for output file (include Extension): ",
      "\x1b[12;10H\x1b[KEnter length of desired output file (in K, e.g.: 10.1): ? ",
      "\x1b[14;10H\x1b[KDo you want a headline (Y/N)? ",
      "\x1b[16;10H\x1b[KDo you want a blank space between paragraphs (Y/N)? ",
      "\x1b[25;1HTotal file length:  ",
      "\x1b[22;10H\x1b[KCreate another greeked file (Y/N) ",
  };
  size_t at = 0;
  for (const char* text : expected) {
    size_t found = run.shown.find(text, at);
    EXPECT_NE(found, std::string::npos) << "missing, or out of order: " << text;
    if (found != std::string::npos) at = found;
  }
  // The screen is left cleared, with the cursor at its top.
  EXPECT_EQ(run.shown.substr(run.shown.rfind("\x1b[H\x1b[2J")), "\x1b[H\x1b[2J");
  EXPECT_TRUE(temp.Has("out.txt"));
}

TEST(TerminalProgram, AFailureIsReportedOnALineOfItsOwn) {
  suite_test::TempFolder temp;
  TerminalRun run = RunOnTerminal(temp.Path(), "missing/out.txt\n1\nn\nn\n");
  EXPECT_EQ(run.exit_code, 1);
  size_t prompt = run.shown.rfind("(Y/N)? ");
  ASSERT_NE(prompt, std::string::npos);
  const std::string ending = "\nPath not found\r\n";
  ASSERT_GE(run.shown.size(), ending.size());
  EXPECT_EQ(run.shown.substr(run.shown.size() - ending.size()), ending) << run.shown.substr(prompt);
}

}  // namespace
}  // namespace texfill

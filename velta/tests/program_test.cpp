// The built program, run as a user runs it: its arguments, standard input
// and output, and exit codes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>

#include "chapter_builder.h"
#include "help_text.h"
#include "suite_test/program_run.h"
#include "suite_test/temp_folder.h"
#include "transfer/messages.h"

namespace velta {
namespace {

using suite_test::ProgramRun;
using suite_test::RunProgram;
using suite_test::TempFolder;

// Runs the built program in dir with the words given; stdin holds input.
ProgramRun Velta(const TempFolder& dir, const std::vector<std::string>& words,
                 const std::string& input = "") {
  std::vector<std::string> command{VELTA_BINARY};
  command.insert(command.end(), words.begin(), words.end());
  return RunProgram(command, input, dir.Path());
}

// Starts the program with args, its standard input on in and its output and
// error on out; with own_session, in a session of its own. Returns the
// child's pid, or -1 when it cannot start.
pid_t StartVelta(const std::vector<std::string>& args, int in, int out, bool own_session) {
  std::vector<std::string> words = args;
  std::vector<char*> argv{const_cast<char*>(VELTA_BINARY)};
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    if (own_session) ::setsid();
    ::dup2(in, STDIN_FILENO);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(out, STDERR_FILENO);
    ::close_range(3, ~0u, 0);
    ::execv(VELTA_BINARY, argv.data());
    ::_exit(127);
  }
  return child;
}

TEST(Program, OtherwiseTheWordsKeepTheirMeaning) {
  TempFolder dir;
  const ProgramRun alone = Velta(dir, {});
  EXPECT_EQ(alone.status, 1);
  EXPECT_EQ(alone.out, BannerText() + UsageText());
  const ProgramRun named = Velta(dir, {"--help", "ch2", "/H"});
  EXPECT_EQ(named.status, 1);
  EXPECT_EQ(named.out, BannerText() + std::string(kNotFoundText));
  // A chapter really named --help is reached as ./--help.
  dir.Write("--help.CHP", testing::MakeChapter("model", '5', '0').Bytes());
  dir.Write("ch2.CHP", testing::MakeChapter("second", '5', '0').Bytes());
  const ProgramRun file = Velta(dir, {"./--help", "ch2", "/H"});
  EXPECT_EQ(file.status, 0) << file.out;
  EXPECT_TRUE(dir.Has("ch2.$HP"));
  for (const ProgramRun& run : {alone, named, file}) EXPECT_EQ(run.err, "");
}

TEST(Program, ThePageQuestionTakesTheNextByteOfStandardInput) {
  TempFolder dir;
  dir.Write("model.CHP", testing::MakeChapter("model", '5', '0', "21").Bytes());
  const std::string second = testing::MakeChapter("second", '5', '0', "61").Bytes();
  dir.Write("ch2.CHP", second);
  const ProgramRun ended = Velta(dir, {"model", "ch2", "/H"}, "x");
  EXPECT_EQ(ended.status, 1);
  EXPECT_TRUE(ended.out.ends_with(std::string(kPromptText) + "x" + std::string(kPromptText)))
      << ended.out;
  EXPECT_EQ(dir.Read("ch2.CHP"), second);
  EXPECT_FALSE(dir.Has("ch2.$$$"));

  const ProgramRun answered = Velta(dir, {"model", "ch2", "/H"}, "\nc");
  EXPECT_EQ(answered.status, 0) << answered.out;
  EXPECT_EQ(dir.Read("ch2.CHP").substr(12, 2), "21");
}

// A pipe without a reader under the temporary name must not hold the run
// (timeout ends a run that waits); a pipe is no file to write a chapter into.
TEST(Program, APipeUnderTheTemporaryNameIsRefusedAtOnce) {
  TempFolder dir;
  dir.Write("model.CHP", testing::MakeChapter("model", '5', '0').Bytes());
  const std::string second = testing::MakeChapter("second", '5', '0').Bytes();
  dir.Write("ch2.CHP", second);
  ASSERT_EQ(::mkfifo((dir / "ch2.$$$").c_str(), 0644), 0);
  suite_test::ProgramCall call;
  call.command = {VELTA_BINARY, "model", "ch2", "/H"};
  call.folder = dir.Path();
  call.timeout_seconds = 10;
  const ProgramRun run = RunProgram(call);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, BannerText() + CreateFailureText(DosCode::kAccessDenied));
  EXPECT_EQ(dir.Read("ch2.CHP"), second);
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"ch2.$$$", "ch2.CHP", "model.CHP"}));
}

// A reader of standard output that goes away does not end the run halfway.
TEST(Program, AClosedStandardOutputDoesNotStopTheTransfer) {
  TempFolder dir;
  dir.Write("model.CHP", testing::MakeChapter("model", '5', '0').Bytes());
  const std::string second = testing::MakeChapter("second", '5', '0').Bytes();
  dir.Write("ch2.CHP", second);
  suite_test::ProgramCall call;
  call.command = {VELTA_BINARY, dir / "model", dir / "ch2", "/H"};
  call.output = suite_test::Output::kClosedPipe;
  const ProgramRun run = RunProgram(call);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(dir.Read("ch2.$HP"), second);
  EXPECT_FALSE(dir.Has("ch2.$$$"));
}

// On a terminal one key answers, without Enter, and a key typed right after
// a wrong one is echoed once; the terminal gets its modes back afterwards.
TEST(Program, OnATerminalOneKeyAnswersWithoutEnter) {
  TempFolder dir;
  dir.Write("model.CHP", testing::MakeChapter("model", '5', '0', "21").Bytes());
  dir.Write("ch2.CHP", testing::MakeChapter("second", '5', '0', "61").Bytes());
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  const std::string slave_name = ::ptsname(master);
  const int slave = ::open(slave_name.c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(slave, 0);
  termios before{};
  ASSERT_EQ(::tcgetattr(slave, &before), 0);
  before.c_oflag &= static_cast<tcflag_t>(~OPOST);  // CR LF arrive as written
  ASSERT_EQ(::tcsetattr(slave, TCSANOW, &before), 0);
  const pid_t child = StartVelta({dir / "model", dir / "ch2", "/H"}, slave, slave, true);
  ASSERT_GE(child, 0);
  // Reads what the program shows until text appears or a few seconds pass.
  std::string out;
  const auto read_until = [&](const std::string& text) {
    for (int waited = 0; out.find(text) == std::string::npos && waited < 50; ++waited) {
      pollfd ready{master, POLLIN, 0};
      if (::poll(&ready, 1, 100) <= 0) continue;
      char buffer[512];
      const ssize_t n = ::read(master, buffer, sizeof buffer);
      if (n <= 0) break;
      out.append(buffer, static_cast<std::size_t>(n));
    }
  };
  read_until("...");
  ASSERT_EQ(::write(master, "x", 1), 1);
  // The next key is typed as soon as the wrong one shows, before the prompt
  // comes again.
  read_until("...x");
  ASSERT_EQ(::write(master, "b", 1), 1);
  read_until("work with them.");
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
  EXPECT_NE(out.find("...x\r\n    (Please type a, b, or c) ...b\r\n\r\n"), std::string::npos)
      << out;
  termios after{};
  ASSERT_EQ(::tcgetattr(slave, &after), 0);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  ::close(slave);
  ::close(master);
}

// Started with standard input held open, velta waits at the page question;
// a signal then ends it, and the temporary output goes with it.
TEST(Program, ASignalAtThePageQuestionRemovesTheTemporaryOutput) {
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal_number);
    TempFolder dir;
    dir.Write("model.CHP", testing::MakeChapter("model", '5', '0', "21").Bytes());
    const std::string second = testing::MakeChapter("second", '5', '0', "61").Bytes();
    dir.Write("ch2.CHP", second);
    int to_child[2], from_child[2];
    ASSERT_EQ(::pipe(to_child), 0);
    ASSERT_EQ(::pipe(from_child), 0);
    const pid_t child =
        StartVelta({dir / "model", dir / "ch2", "/H"}, to_child[0], from_child[1], false);
    ASSERT_GE(child, 0);
    ::close(to_child[0]);
    ::close(from_child[1]);
    std::string out;
    char buffer[512];
    while (out.find(std::string(kPromptText)) == std::string::npos) {
      const ssize_t n = ::read(from_child[0], buffer, sizeof buffer);
      if (n <= 0) break;
      out.append(buffer, static_cast<std::size_t>(n));
    }
    EXPECT_TRUE(dir.Has("ch2.$$$")) << out;
    ::kill(child, signal_number);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(to_child[1]);
    ::close(from_child[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number);
    EXPECT_FALSE(dir.Has("ch2.$$$"));
    EXPECT_EQ(dir.Read("ch2.CHP"), second);
  }
}

}  // namespace
}  // namespace velta

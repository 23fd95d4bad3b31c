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
#include <cstring>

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

// A pseudo-terminal whose slave side velta gets as standard input and
// output; the test types and reads on the master side.
class PseudoTerminal {
 public:
  PseudoTerminal() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
    slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
    if (slave_ < 0 || ::tcgetattr(slave_, &before_) != 0) return;
    before_.c_oflag &= static_cast<tcflag_t>(~OPOST);  // CR LF arrive as written
    ready_ = ::tcsetattr(slave_, TCSANOW, &before_) == 0;
  }
  ~PseudoTerminal() {
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
  }
  bool Ready() const { return ready_; }
  int Slave() const { return slave_; }
  bool Type(const char* keys) {
    const auto length = static_cast<ssize_t>(std::strlen(keys));
    return ::write(master_, keys, static_cast<std::size_t>(length)) == length;
  }
  // Reads what the program shows until text appears or a few seconds pass.
  void ReadUntil(const std::string& text) {
    for (int waited = 0; shown.find(text) == std::string::npos && waited < 50; ++waited) {
      pollfd ready{master_, POLLIN, 0};
      if (::poll(&ready, 1, 100) <= 0) continue;
      char buffer[512];
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) break;
      shown.append(buffer, static_cast<std::size_t>(n));
    }
  }
  // Whether the terminal has the modes it had before velta started.
  bool HasItsModes() const {
    termios now{};
    return ::tcgetattr(slave_, &now) == 0 && now.c_lflag == before_.c_lflag &&
           now.c_iflag == before_.c_iflag;
  }
  std::string shown;

 private:
  int master_ = -1;
  int slave_ = -1;
  termios before_{};
  bool ready_ = false;
};

// On a terminal one key answers, without Enter, and a key typed right after
// a wrong one is echoed once; the terminal gets its modes back afterwards.
TEST(Program, OnATerminalOneKeyAnswersWithoutEnter) {
  TempFolder dir;
  dir.Write("model.CHP", testing::MakeChapter("model", '5', '0', "21").Bytes());
  dir.Write("ch2.CHP", testing::MakeChapter("second", '5', '0', "61").Bytes());
  PseudoTerminal terminal;
  ASSERT_TRUE(terminal.Ready());
  const pid_t child =
      StartVelta({dir / "model", dir / "ch2", "/H"}, terminal.Slave(), terminal.Slave(), true);
  ASSERT_GE(child, 0);
  terminal.ReadUntil("...");
  ASSERT_TRUE(terminal.Type("x"));
  // The next key is typed as soon as the wrong one shows, before the prompt
  // comes again.
  terminal.ReadUntil("...x");
  ASSERT_TRUE(terminal.Type("b"));
  terminal.ReadUntil("work with them.");
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << terminal.shown;
  EXPECT_NE(terminal.shown.find("...x\r\n    (Please type a, b, or c) ...b\r\n\r\n"),
            std::string::npos)
      << terminal.shown;
  EXPECT_TRUE(terminal.HasItsModes());
}

// The question shows once the one-key modes are set; a signal then ends the
// run with the terminal's own modes back and no temporary output left.
TEST(Program, ASignalAtThePageQuestionOnATerminalPutsItsModesBack) {
  TempFolder dir;
  dir.Write("model.CHP", testing::MakeChapter("model", '5', '0', "21").Bytes());
  const std::string second = testing::MakeChapter("second", '5', '0', "61").Bytes();
  dir.Write("ch2.CHP", second);
  PseudoTerminal terminal;
  ASSERT_TRUE(terminal.Ready());
  const pid_t child =
      StartVelta({dir / "model", dir / "ch2", "/H"}, terminal.Slave(), terminal.Slave(), true);
  ASSERT_GE(child, 0);
  terminal.ReadUntil("...");
  ASSERT_FALSE(terminal.HasItsModes()) << terminal.shown;
  ::kill(child, SIGINT);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
  EXPECT_TRUE(terminal.HasItsModes());
  EXPECT_FALSE(dir.Has("ch2.$$$"));
  EXPECT_EQ(dir.Read("ch2.CHP"), second);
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

// The program as a user starts it: --help and --version, the report mode in
// a script, the refusal of anything but a terminal otherwise, and a run on a
// pseudo-terminal of 80 x 25 from the title screen to the exit screen.
// tests/e2e.sh goes further, in tmux.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "suite_test/program_run.h"
#include "suite_test/temp_folder.h"

namespace stylar {
namespace {

// Reads what `fd` gives until it ends or `done` says enough; false when the
// deadline passed first.
template <typename Done>
bool ReadUntil(int fd, std::string& into, std::chrono::seconds limit, Done done) {
  // The deadline is fixed once for the whole call, so output that trickles in cannot extend it,
  // and the steady clock ignores changes to the system time.
  const auto deadline = std::chrono::steady_clock::now() + limit;
  char buffer[4096];
  while (!done(into)) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    struct pollfd ready = {fd, POLLIN, 0};
    // poll gives 0 when the time ran out and -1 when a signal broke in. Both go round again, where
    // the time left is worked out afresh and ends the loop once less than a millisecond remains.
    if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    // A failed read counts as the end as well as a read of 0 bytes: on Linux the master side of a
    // pseudo-terminal reports the closing of the other side as an error, not as an end of file.
    if (got <= 0) return true;  // the other side has closed
    into.append(buffer, static_cast<size_t>(got));
  }
  return true;
}

int ExitStatus(pid_t child) {
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return -1;
  // A child killed by a signal gets 128 plus the signal's number, as in a shell: SIGKILL, 9, gives
  // 137. No test here expects such a status, so a crash fails the comparison.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The pointers lead into the strings of `words`, which must outlive the result and stay unchanged
// while it is used. The closing null pointer is what execv needs to find the end of the list.
std::vector<char*> Argv(std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  return argv;
}

// Runs the program with `args`, standard input from the bytes of `input`
// (a file, which is no terminal), standard error into a pipe and standard
// output as `output` says.
suite_test::ProgramRun RunWithoutTerminal(std::vector<std::string> args,
                                          const std::string& input = "",
                                          suite_test::Output output = suite_test::Output::kPipe) {
  suite_test::ProgramCall call;
  call.command = std::move(args);
  call.command.insert(call.command.begin(), STYLAR_BINARY);
  call.input = input;
  call.output = output;
  return suite_test::RunProgram(call);
}

TEST(Program, PrintsItsVersionAndItsHelp) {
  const suite_test::ProgramRun version = RunWithoutTerminal({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "stylar 1.2\nDocument suite " SUITE_VERSION "\n");
  const suite_test::ProgramRun help = RunWithoutTerminal({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: stylar\n")) << help.out;
  EXPECT_EQ(help.err, "");
}

TEST(Program, NeedsATerminalAndSaysSoInOneLine) {
  // Standard input a file, standard output a pipe or a device.
  for (const suite_test::Output output :
       {suite_test::Output::kPipe, suite_test::Output::kDevFull}) {
    const suite_test::ProgramRun run = RunWithoutTerminal({}, "", output);
    EXPECT_EQ(run.status, 1) << static_cast<int>(output);
    EXPECT_EQ(run.out, "") << static_cast<int>(output);
    EXPECT_EQ(run.err, "stylar: needs a terminal on standard input and output\n");
  }
}

// A document of prose, as a user would write one.
std::string Prose() {
  std::string prose;
  for (int i = 0; i < 40; ++i) {
    // A line is 69 bytes with its CR and LF, so one text has 2760 bytes and the three copies piped
    // in below have 8280, well within the 64 KiB that a Linux pipe normally holds.
    prose += "The boats came home late. Did you see them? We never saw the storm.\r\n";
  }
  return prose;
}

TEST(Program, ReportsFilesAndStandardInputWithoutATerminal) {
  suite_test::TempFolder dir;
  const std::string doc = dir.Write("doc.txt", Prose());
  const suite_test::ProgramRun run = RunWithoutTerminal(
      {"--report", "--json", "--kind=negativity", doc, "-"}, Prose() + Prose() + Prose());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // 14 words a line: the sample ends in the eighth line, at 103 words.
  const std::string expected_tail =
      R"("words":103,"sentences":22,"syllables":115,"words_per_sentence":4,)"
      R"("negativity":{"score":44,"rating":"Mildly Affirmitive","category":"Mostly Negative",)"
      R"("comment":["  The 100 word sample contained 7 negative words and 7 negative ",)"
      R"("sentences.  It is rated Mildly Affirmitive in a five element range ",)"
      R"("from Negative to Affirmative.  It would probably be viewed as ",)"
      R"("Mostly Negative by an average audience.  Reduce negativity by ",)"
      R"("substituting words like 'disinterested' for phrases like 'not ",)"
      R"("interested,' and substituting phrases like 'please stay' for those ",)"
      R"("like 'don't go.'"],"negative_words":7,"negative_sentences":7}})";
  EXPECT_EQ(run.out,
            R"({"file":")" + doc + "\"," + expected_tail + "\n" + R"({"file":"-",)" +
                expected_tail + "\n");
}

TEST(Program, ReportExitStatusesAndMessages) {
  suite_test::TempFolder dir;
  const std::string doc = dir.Write("doc.txt", Prose());
  const struct {
    std::vector<std::string> args;
    int status;
    const char* out_start;
    const char* err_start;
  } cases[] = {
      {{"--report", "--kind=ease", doc}, 0, "/", ""},
      {{"--report", "--fail-under=50", doc}, 3, "/", ""},
      {{"--report", dir / "none.txt", doc}, 1, "/", "stylar: /"},
      {{"--report", "--json", dir.Path()}, 1, "{\"file\":", "stylar: /"},
      {{"--report"},
       2,
       "",
       "stylar: no FILE to report on (- reads standard input)\nUsage: stylar\n"},
      {{"--report", "--kind=all,some", doc}, 2, "", "stylar: unknown kind 'some'"},
      {{"--report", "--help"}, 0, "Usage: stylar\n", ""},
      {{"--version", "--report"}, 0, "stylar 1.2\n", ""},
  };
  for (const auto& c : cases) {
    const suite_test::ProgramRun run = RunWithoutTerminal(c.args);
    EXPECT_EQ(run.status, c.status) << c.args.back();
    EXPECT_TRUE(run.out.starts_with(c.out_start)) << c.args.back() << ": " << run.out;
    EXPECT_TRUE(run.err.starts_with(c.err_start)) << c.args.back() << ": " << run.err;
    if (*c.out_start == '\0') {
      EXPECT_EQ(run.out, "") << c.args.back();
    }
    if (*c.err_start == '\0') {
      EXPECT_EQ(run.err, "") << c.args.back();
    }
  }
}

TEST(Program, AReportThatCannotBeWrittenFails) {
  suite_test::TempFolder dir;
  const suite_test::ProgramRun run = RunWithoutTerminal(
      {"--report", dir.Write("doc.txt", Prose())}, "", suite_test::Output::kDevFull);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "stylar: cannot write the report\n");
}

// Like the tools around it: a word that is no option is refused before
// anything starts, and the help is one shape whatever else is on the line.
TEST(Program, AWordThatIsNoOptionIsAUsageError) {
  suite_test::TempFolder dir;
  const std::string doc = dir.Write("doc.txt", Prose());
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--bogus"}, {doc}, {"--report", "--bogus", doc}, {"--json", doc}, {"--"}}) {
    const suite_test::ProgramRun run = RunWithoutTerminal(args);
    EXPECT_EQ(run.status, 2) << args[0];
    EXPECT_EQ(run.out, "") << args[0];
    EXPECT_TRUE(run.err.starts_with("stylar: ")) << run.err;
    EXPECT_NE(run.err.find("\nUsage: stylar\n"), std::string::npos) << run.err;
    EXPECT_TRUE(run.err.ends_with("FILE...\nTry 'stylar --help' for more.\n")) << run.err;
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"doc.txt"});
  }
}

TEST(Program, OutputThatCannotBeWrittenOrHasNoReader) {
  suite_test::TempFolder dir;
  const std::string doc = dir.Write("doc.txt", Prose());
  const struct {
    std::vector<std::string> args;
    suite_test::Output output;
    int status;
    std::string err;
  } cases[] = {
      {{"--help"},
       suite_test::Output::kDevFull,
       1,
       "stylar: standard output: No space left on device\n"},
      {{"--version"},
       suite_test::Output::kDevFull,
       1,
       "stylar: standard output: No space left on device\n"},
      {{"--help"},
       suite_test::Output::kClosed,
       1,
       "stylar: standard output: Bad file descriptor\n"},
      {{"--report", "--help"},
       suite_test::Output::kDevFull,
       1,
       "stylar: standard output: No space left on device\n"},
      {{"--report", doc}, suite_test::Output::kDevFull, 1, "stylar: cannot write the report\n"},
      // A reader gone is no error: the program ends there, quietly, as cat does.
      {{"--report", doc, doc}, suite_test::Output::kClosedPipe, 128 + SIGPIPE, ""},
      {{"--report", "--json", "-"}, suite_test::Output::kClosedPipe, 128 + SIGPIPE, ""},
      {{"--help"}, suite_test::Output::kClosedPipe, 128 + SIGPIPE, ""},
      {{"--version"}, suite_test::Output::kClosedPipe, 128 + SIGPIPE, ""},
  };
  for (const auto& c : cases) {
    const suite_test::ProgramRun run = RunWithoutTerminal(c.args, Prose(), c.output);
    EXPECT_EQ(run.status, c.status) << c.args.back() << " " << static_cast<int>(c.output);
    EXPECT_EQ(run.err, c.err) << c.args.back() << " " << static_cast<int>(c.output);
  }
}

// A FIFO named as a FILE is no regular file: refused at once, without
// waiting for a program to open its other end.
TEST(Program, AFifoAmongTheFilesIsRefusedWithoutWaiting) {
  suite_test::TempFolder dir;
  const std::string fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  suite_test::ProgramCall call;
  call.command = {STYLAR_BINARY, "--report", "--kind=ease", fifo, dir.Write("doc.txt", Prose())};
  call.timeout_seconds = 10;
  const suite_test::ProgramRun run = suite_test::RunProgram(call);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "stylar: " + fifo + ": Access denied to File fifo\n");
  EXPECT_TRUE(run.out.starts_with(dir / "doc.txt\n  Rudolf Flesch Reading Ease: ")) << run.out;
}

// Standard input beyond what memory keeps goes to a file without a name
// under TMPDIR; one that cannot be made or written there is a disk write
// error, as a full disk was on the PC.
TEST(Program, StandardInputBeyondMemoryIsKeptUnderTmpdir) {
  suite_test::TempFolder dir;
  const std::string tmp = dir.MakeDir("tmp");
  // Sentences of 252 bytes ending in " --", no word: 500 KB before the prose.
  std::string input;
  for (int i = 0; i < 2000; ++i) input += std::string(248, '\r') + " --x";
  input += Prose();
  const auto full_disk = [] {
    struct rlimit limit = {64 * 1024, 64 * 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead (EFBIG)
  };
  const struct {
    std::vector<std::string> environment;
    bool disk_full;
    int status;
    std::string err;
  } cases[] = {
      {{"TMPDIR=" + tmp}, false, 0, ""},
      {{"TMPDIR"}, false, 0, ""},
      {{"TMPDIR=" + dir / "missing"}, false, 1, "stylar: -: Disk Write Error!\n"},
      {{"TMPDIR=" + tmp}, true, 1, "stylar: -: Disk Write Error!\n"},
  };
  for (const auto& c : cases) {
    suite_test::ProgramCall call;
    call.command = {STYLAR_BINARY, "--report", "--kind=ease", "-"};
    call.input = input;
    call.environment = c.environment;
    if (c.disk_full) call.before_exec = full_disk;
    const suite_test::ProgramRun run = suite_test::RunProgram(call);
    EXPECT_EQ(run.status, c.status) << c.environment[0] << c.disk_full;
    EXPECT_EQ(run.err, c.err) << c.environment[0] << c.disk_full;
    if (c.status == 0) {
      EXPECT_TRUE(run.out.starts_with("-\n  Rudolf Flesch Reading Ease: ")) << run.out;
    }
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"tmp"}));
    EXPECT_TRUE(std::filesystem::is_empty(tmp)) << "left behind in TMPDIR";
  }
}

// The program on a new pseudo-terminal of `rows` x `cols`, in a session of
// its own, with TERM=xterm and LC_ALL=C.UTF-8 unless `environment` (NAME=VALUE
// words) says otherwise.
struct OnTerminal {
  pid_t child = -1;
  int master = -1;
};
OnTerminal StartOnTerminal(int rows, int cols, const std::vector<std::string>& environment = {}) {
  struct winsize size = {};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(cols);
  std::vector<std::string> words = {STYLAR_BINARY};
  std::vector<char*> argv = Argv(words);
  OnTerminal started;
  started.child = ::forkpty(&started.master, nullptr, nullptr, &size);
  if (started.child == 0) {
    ::setenv("TERM", "xterm", 1);
    ::setenv("LC_ALL", "C.UTF-8", 1);
    for (const std::string& word : environment) {
      const std::size_t equals = word.find('=');
      ::setenv(word.substr(0, equals).c_str(), word.substr(equals + 1).c_str(), 1);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  return started;
}

// Reads what the program sends until `text` has come; false after a minute.
bool ReadUntilShown(const OnTerminal& started, std::string& into, const std::string& text) {
  return ReadUntil(started.master, into, std::chrono::seconds(60), [&](const std::string& got) {
    return got.find(text) != std::string::npos;
  });
}

// Reads what the program sends until it ends, and its exit status.
int ReadToTheEnd(const OnTerminal& started, std::string& into) {
  const bool ended = ReadUntil(
      started.master, into, std::chrono::seconds(60), [](const std::string&) { return false; });
  if (!ended) ::kill(started.child, SIGKILL);
  ::close(started.master);
  return ExitStatus(started.child);
}

TEST(Program, RunsOnATerminalFromTheTitleToTheExitScreen) {
  const OnTerminal started = StartOnTerminal(25, 80);
  ASSERT_GE(started.child, 0);
  std::string screen;
  EXPECT_TRUE(ReadUntilShown(started, screen, "Evaluator")) << "no title screen";
  // Esc on the title screen ends the program at once, on the exit screen.
  const char esc = '\033';
  EXPECT_EQ(::write(started.master, &esc, 1), 1);
  std::string rest;
  EXPECT_EQ(ReadToTheEnd(started, rest), 0);
  EXPECT_NE(rest.find("Version 1.2"), std::string::npos);
  EXPECT_NE(rest.find("Tarnfield Software"), std::string::npos);
}

// LINES and COLUMNS exported by a shell or a script do not override the size
// the terminal has.
TEST(Program, TheTerminalsOwnSizeCountsWhateverLinesAndColumnsSay) {
  const struct {
    int rows, cols;
    std::vector<std::string> environment;
    std::string shown;
  } cases[] = {
      {25, 80, {"LINES=10", "COLUMNS=20"}, "Evaluator"},
      {20, 60, {"LINES=25", "COLUMNS=80"}, "one is 60 x 20"},
      {30, 100, {"LINES=24", "COLUMNS=80"}, "Evaluator"},
  };
  for (const auto& c : cases) {
    const OnTerminal started = StartOnTerminal(c.rows, c.cols, c.environment);
    ASSERT_GE(started.child, 0);
    std::string screen;
    EXPECT_TRUE(ReadUntilShown(started, screen, c.shown)) << c.shown;
    EXPECT_EQ(::write(started.master, "\003", 1), 1);  // Ctrl-C ends it in any state
    EXPECT_EQ(ReadToTheEnd(started, screen), 128 + SIGINT) << c.shown;
  }
}

// On 8 or 16 colours that can be redefined, the PC's 16 are loaded before the
// first screen and the terminal's own are put back at the end, also when a
// signal ends the program; elsewhere the colours are left alone.
TEST(Program, LoadsThePcsColoursWhereTheyCanBePutBack) {
  const struct {
    const char* term;
    const char* set_blue;  // how the PC's blue is set, or null: nothing set
    const char* put_back;
    bool terminated;
  } cases[] = {
      {"xterm-16color", "\033]4;4;rgb:00/00/AA\033\\", "\033]104\007", false},
      {"xterm-16color", "\033]4;4;rgb:00/00/AA\033\\", "\033]104\007", true},
      {"linux", "\033]P40000aa", "\033]R", false},
      {"xterm", nullptr, "\033]104\007", false},           // it cannot
      {"xterm-256color", nullptr, "\033]104\007", false},  // it draws the PC's own
  };
  for (const auto& c : cases) {
    const OnTerminal started = StartOnTerminal(25, 80, {std::string("TERM=") + c.term});
    ASSERT_GE(started.child, 0);
    std::string screen;
    EXPECT_TRUE(ReadUntilShown(started, screen, "Evaluator")) << c.term;
    if (c.terminated) {
      ::kill(started.child, SIGTERM);
    } else {
      EXPECT_EQ(::write(started.master, "\033", 1), 1);
    }
    std::string rest;
    EXPECT_EQ(ReadToTheEnd(started, rest), c.terminated ? 128 + SIGTERM : 0) << c.term;
    const std::string all = screen + rest;
    if (c.set_blue == nullptr) {
      EXPECT_EQ(all.find("\033]4;"), std::string::npos) << c.term;
      EXPECT_EQ(all.find(c.put_back), std::string::npos) << c.term;
      continue;
    }
    const std::size_t set = screen.find(c.set_blue);
    EXPECT_LT(set, screen.find("Evaluator")) << c.term;
    const std::size_t put_back = rest.find(c.put_back);
    EXPECT_NE(put_back, std::string::npos) << c.term;
    if (!c.terminated) {
      // Before the exit screen is drawn on the terminal's own screen.
      EXPECT_LT(put_back, rest.rfind("Tarnfield Software")) << c.term;
    }
  }
}

// The input from one pseudo-terminal and the screen on another, so that the
// input can end (its master closed, which hangs up no session: it is no
// controlling terminal) while what the program leaves on its screen is still
// read. An input that ends on the menu bar quits, to the exit screen.
TEST(Program, AnInputThatEndsQuitsToTheExitScreen) {
  struct winsize size = {};
  size.ws_row = 25;
  size.ws_col = 80;
  int in_master = -1, in_slave = -1, out_master = -1, out_slave = -1;
  ASSERT_EQ(::openpty(&in_master, &in_slave, nullptr, nullptr, &size), 0);
  ASSERT_EQ(::openpty(&out_master, &out_slave, nullptr, nullptr, &size), 0);
  std::vector<std::string> words = {STYLAR_BINARY};
  std::vector<char*> argv = Argv(words);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The program sets the modes of its screen's terminal; its keys come
    // from the other one as they are typed.
    struct termios raw;
    ::tcgetattr(in_slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(in_slave, TCSANOW, &raw);
    ::dup2(in_slave, STDIN_FILENO);
    ::dup2(out_slave, STDOUT_FILENO);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDERR_FILENO);
    ::close(in_master);
    ::close(out_master);
    ::setenv("TERM", "xterm", 1);
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(in_slave);
  ::close(out_slave);
  std::string screen;
  EXPECT_TRUE(ReadUntil(out_master, screen, std::chrono::seconds(60), [](const std::string& s) {
    return s.find("Evaluator") != std::string::npos;
  })) << "no title screen";
  EXPECT_EQ(::write(in_master, "\r", 1), 1);
  EXPECT_TRUE(ReadUntil(out_master, screen, std::chrono::seconds(60), [](const std::string& s) {
    return s.find("Current File") != std::string::npos;
  })) << "no main screen";
  ::close(in_master);
  std::string rest;
  const bool ended = ReadUntil(
      out_master, rest, std::chrono::seconds(60), [](const std::string&) { return false; });
  if (!ended) ::kill(child, SIGKILL);
  EXPECT_EQ(ExitStatus(child), 0);
  ::close(out_master);
  EXPECT_NE(rest.find("Do you want to quit Stylar?"), std::string::npos);
  EXPECT_NE(rest.find("Tarnfield Software"), std::string::npos);
}

// Compiles terminfo `source` into the folder `dir`; true when tic did.
bool CompileDescription(const suite_test::TempFolder& folder, const std::string& dir,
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

// The modes are compared field by field because a structure may hold padding bytes that carry no
// meaning. The line speeds are not compared.
bool SameModes(const struct termios& a, const struct termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

TEST(Program, RefusesATerminalThatCannotShowTheScreenAndLeavesItAlone) {
  suite_test::TempFolder folder;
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
      {"stylar-unknown", "stylar: the terminal type \"stylar-unknown\" is unknown\n"},
      {"bad\033[2J", "stylar: the terminal type \"bad?[2J\" is unknown\n"},
      {"", "stylar: TERM is empty\n"},
      {nullptr, "stylar: TERM is not set\n"},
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
      if (c.term != nullptr) {
        ::setenv("TERM", c.term, 1);
      } else {
        ::unsetenv("TERM");
      }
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
    const std::string term = c.term != nullptr ? c.term : "(unset)";
    EXPECT_EQ(ExitStatus(child), 1) << term;
    EXPECT_EQ(message, c.message);
    struct termios after;
    ASSERT_EQ(::tcgetattr(slave, &after), 0);
    EXPECT_TRUE(SameModes(before, after)) << term << ": the terminal's modes changed";
    // Nothing was written to the terminal, and the key typed is still there.
    struct pollfd ready = {master, POLLIN, 0};
    EXPECT_EQ(::poll(&ready, 1, 100), 0) << term << ": bytes were written to the terminal";
    int typed = 0;
    EXPECT_EQ(::ioctl(slave, FIONREAD, &typed), 0);
    EXPECT_EQ(typed, 2) << term << ": the input was thrown away";
    ::close(master);
    ::close(slave);
  }
}

}  // namespace
}  // namespace stylar

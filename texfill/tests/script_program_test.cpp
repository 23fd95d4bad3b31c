// The built program's command line: one file written without a prompt, help,
// the version, usage errors, and output that cannot be written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "built_program.h"
#include "fakes.h"
#include "script_run.h"

namespace texfill {
namespace {

namespace fs = std::filesystem;
using suite_test::Output;

// What the library writes for the arguments, to compare the program with.
std::string Expected(const std::vector<std::string>& args) {
  MemoryFiles files;
  Command line = ParseCommandLine(args);
  EXPECT_EQ(line.action, Action::kScript);
  EXPECT_EQ(RunScript(line.script, files, 0).exit_code, 0);
  return files.contents[MemoryFiles::kStandardOutput];
}

using ScriptProgramTest = BuiltProgramTest;

// Answers that would make the dialogue create out.txt, had it started.
const std::string kDialogueAnswers = "out.txt\n1\nn\nn\nn\n";

TEST_F(ScriptProgramTest, WritesTheSeededFileToAFileOrStandardOutput) {
  const std::string expected = Expected({"--length=3", "--headline", "--spacing", "--seed=77"});
  ASSERT_GE(expected.size(), 3000u);
  const std::vector<std::string> options = {"--length=3", "--headline", "--spacing", "--seed=77"};
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> words = options;
    words.insert(words.end(), more.begin(), more.end());
    return words;
  };

  suite_test::ProgramRun to_file = Texfill("", with({"-o", "out.txt"}));
  EXPECT_EQ(to_file.status, 0);
  EXPECT_EQ(to_file.out, "");
  EXPECT_EQ(to_file.err, "");
  EXPECT_EQ(folder_.Read("out.txt"), expected);

  for (const std::vector<std::string>& form :
       {std::vector<std::string>{}, std::vector<std::string>{"-o", "-"}, {"-o-"}}) {
    suite_test::ProgramRun out = Texfill("", with(form));
    EXPECT_EQ(out.status, 0) << form.size();
    EXPECT_EQ(out.out, expected) << form.size();
    EXPECT_EQ(out.err, "") << form.size();
  }
}

TEST_F(ScriptProgramTest, ReplacesAFileAndWritesADeviceAsItIs) {
  folder_.Write("old.txt", std::string(100000, 'x'));
  EXPECT_EQ(Texfill("", {"--length=0", "--headline", "-o", "old.txt"}).status, 0);
  EXPECT_EQ(folder_.Read("old.txt"), "HEADLINE GOES HERE\r\n\r\n");

  suite_test::ProgramRun null = Texfill("", {"--length=100", "-o", "/dev/null"});
  EXPECT_EQ(null.status, 0);
  EXPECT_EQ(null.err, "");
  struct stat device {};
  ASSERT_EQ(stat("/dev/null", &device), 0);
  EXPECT_TRUE(S_ISCHR(device.st_mode));
}

TEST_F(ScriptProgramTest, WithoutASeedEveryRunDiffers) {
  EXPECT_NE(Texfill("", {"--length=20"}).out, Texfill("", {"--length=20"}).out);
}

TEST_F(ScriptProgramTest, APipeWithoutAReaderIsAnErrorNeverAWait) {
  ASSERT_EQ(mkfifo((folder_ / "fifo").c_str(), 0600), 0);
  // A wait would be killed after ten seconds (exit status 137).
  suite_test::ProgramCall call;
  call.command = {TEXFILL_BINARY, "--length=1", "-o", "fifo"};
  call.folder = folder_.Path();
  call.timeout_seconds = 10;
  suite_test::ProgramRun waited = suite_test::RunProgram(call);
  EXPECT_EQ(waited.status, 1);
  EXPECT_EQ(waited.err, "texfill: fifo: Disk not ready\n");

  // With a reader the text goes through (it fits in the pipe's buffer).
  int reader = open((folder_ / "fifo").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  suite_test::ProgramRun read = Texfill("", {"--length=1", "--seed=3", "-o", "fifo"});
  EXPECT_EQ(read.status, 0) << read.err;
  std::string got(8192, '\0');
  ssize_t size = ::read(reader, got.data(), got.size());
  close(reader);
  got.resize(size > 0 ? static_cast<size_t>(size) : 0);
  EXPECT_EQ(got, Expected({"--length=1", "--seed=3"}));
}

// A named pipe whose reader goes away mid-file is a failure with its name,
// as a full disk is: the broken-pipe signal is kept from ending the run.
TEST_F(ScriptProgramTest, ANamedPipeWhoseReaderGoesIsAFailure) {
  const std::string fifo = folder_ / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  // Reads the first bytes, then goes away while texfill still writes.
  std::thread leave([reader] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    char buffer[4096];
    size_t got = 0;
    while (got < 100 && std::chrono::steady_clock::now() < deadline) {
      const ssize_t size = ::read(reader, buffer, sizeof buffer);
      if (size > 0) {
        got += static_cast<size_t>(size);
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
    close(reader);
  });
  suite_test::ProgramCall call;
  call.command = {TEXFILL_BINARY, "--length=10000", "-o", "fifo"};
  call.folder = folder_.Path();
  call.timeout_seconds = 30;
  suite_test::ProgramRun run = suite_test::RunProgram(call);
  leave.join();
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "texfill: fifo: Broken pipe\n");
}

// When the reader of standard output goes away, texfill ends as cat does:
// by the broken-pipe signal, with nothing on standard error.
TEST_F(ScriptProgramTest, AClosedPipeOnStandardOutputEndsQuietly) {
  const std::vector<std::string> cases[] = {
      {"--length=1000"},
      {"--length=1000", "--seed=5", "-o", "-"},
      {"--help"},
      {"--version"},
      {},  // the dialogue's screen
  };
  for (const std::vector<std::string>& words : cases) {
    SCOPED_TRACE(words.empty() ? "(dialogue)" : words.front());
    suite_test::ProgramRun run = Texfill(Output::kClosedPipe, words, kDialogueAnswers);
    EXPECT_EQ(run.signal, SIGPIPE);
    EXPECT_EQ(run.status, 128 + SIGPIPE);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(folder_.Names().empty());
  }

  // The reader leaves mid-file, as head does, and a shell sees the signal's status.
  suite_test::ProgramCall call;
  call.command = {"sh",
                  "-c",
                  "{ \"$0\" --length=1000 2> err; echo $? > status; } | head -c 100 > /dev/null",
                  TEXFILL_BINARY};
  call.folder = folder_.Path();
  EXPECT_EQ(suite_test::RunProgram(call).status, 0);
  EXPECT_EQ(folder_.Read("status"), "141\n");
  EXPECT_EQ(folder_.Read("err"), "");
}

TEST_F(ScriptProgramTest, FailuresAreNamedWithExitCodeOne) {
  folder_.MakeDir("folder");
  const struct {
    std::vector<std::string> output;
    const char* message;
  } cases[] = {
      {{"-o", ""}, "texfill: : Bad file name\n"},
      {{"-o", "folder"}, "texfill: folder: Path/File access error\n"},
      {{"-o", "missing/out.txt"}, "texfill: missing/out.txt: Path not found\n"},
      {{"-o", "/dev/full"}, "texfill: /dev/full: Disk full\n"},
      // A name's control characters are shown, not sent to the terminal.
      {{"-o", "miss\x1b[2Jing/out\ntxt"}, "texfill: miss?[2Jing/out?txt: Path not found\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> words = {"--length=100"};
    words.insert(words.end(), c.output.begin(), c.output.end());
    suite_test::ProgramRun run = Texfill("", words);
    EXPECT_EQ(run.status, 1) << c.message;
    EXPECT_EQ(run.err, c.message);
  }
  // Started with standard output closed, the text has nowhere to go.
  suite_test::ProgramRun closed = Texfill(Output::kClosed, {"--length=100"});
  EXPECT_EQ(closed.status, 1);
  EXPECT_EQ(closed.err, "texfill: standard output: Bad file descriptor\n");
}

TEST_F(ScriptProgramTest, HelpOrVersionThatCannotBeWrittenIsStatusOne) {
  const struct {
    const char* word;
    Output output;
    const char* message;
  } cases[] = {
      {"--help", Output::kDevFull, "texfill: standard output: No space left on device\n"},
      {"--version", Output::kDevFull, "texfill: standard output: No space left on device\n"},
      {"--help", Output::kClosed, "texfill: standard output: Bad file descriptor\n"},
      {"--version", Output::kClosed, "texfill: standard output: Bad file descriptor\n"},
  };
  for (const auto& c : cases) {
    suite_test::ProgramRun run = Texfill(c.output, {c.word});
    EXPECT_EQ(run.status, 1) << c.word;
    EXPECT_EQ(run.err, c.message) << c.word;
  }
}

TEST_F(ScriptProgramTest, UsageErrorsExitWithTwoAndCreateNothing) {
  const std::vector<std::string> cases[] = {
      {"--headline", "-o", "out.txt"},
      {"--length=ten", "-o", "out.txt"},
      {"--length=1", "-o", "out.txt", "extra"},
      {"--length=1", "--seed=-1", "-o", "out.txt"},
      // No word starts the dialogue: each of these once did.
      {"--lenght=5"},
      {"--verbose"},
      {"./--help"},
      {"out.txt"},
      {""},
      {"--length"},
      {"-o", "out.txt"},
  };
  for (const std::vector<std::string>& words : cases) {
    SCOPED_TRACE(words.front());
    suite_test::ProgramRun run = Texfill(kDialogueAnswers, words);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("texfill: ", 0), 0u);
    EXPECT_NE(run.err.find("\nUsage: texfill\n"), std::string::npos);
    const std::string try_line = "Try 'texfill --help' for more.\n";
    ASSERT_GE(run.err.size(), try_line.size());
    EXPECT_EQ(run.err.substr(run.err.size() - try_line.size()), try_line);
    EXPECT_TRUE(folder_.Names().empty());
  }
}

}  // namespace
}  // namespace texfill

// The script form of the built program: one file written without a prompt.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "fakes.h"
#include "program_runner.h"
#include "script_run.h"

namespace texfill {
namespace {

namespace fs = std::filesystem;

// What the library writes for the arguments, to compare the program with.
std::string Expected(const std::vector<std::string>& args) {
  // The text is read back from the standard output entry, so the arguments must hold no -o with a
  // file name. They also need a --seed, since unseeded runs differ.
  MemoryFiles files;
  CommandLine line = ParseCommandLine(args);
  EXPECT_EQ(line.form, Form::kScript);
  EXPECT_EQ(RunScript(line.script, files, 0).exit_code, 0);
  return files.contents[MemoryFiles::kStandardOutput];
}

using ScriptProgramTest = ProgramTest;

TEST_F(ScriptProgramTest, WritesTheSeededFileToAFileOrStandardOutput) {
  const std::string expected = Expected({"--length=3", "--headline", "--spacing", "--seed=77"});
  // 3 K means at least 3000 characters of blocks; the check keeps two empty or cut texts from
  // passing as equal.
  ASSERT_GE(expected.size(), 3000u);
  const std::string options = "--length=3 --headline --spacing --seed=77";

  Outcome to_file = Texfill("", options + " -o out.txt");
  EXPECT_EQ(to_file.exit_code, 0);
  EXPECT_EQ(to_file.out, "");
  EXPECT_EQ(to_file.err, "");
  EXPECT_EQ(ReadFile(dir_ / "out.txt"), expected);

  for (const char* form : {"", " -o -", " -o-"}) {
    Outcome out = Texfill("", options + form);
    EXPECT_EQ(out.exit_code, 0) << form;
    EXPECT_EQ(out.out, expected) << form;
    EXPECT_EQ(out.err, "") << form;
  }
}

TEST_F(ScriptProgramTest, ReplacesAFileAndWritesADeviceAsItIs) {
  // The old text is far longer than the 22 bytes that replace it (18 of headline, two line ends),
  // so a file not cut to length would show leftover x's.
  WriteFile(dir_ / "old.txt", std::string(100000, 'x'));
  EXPECT_EQ(Texfill("", "--length=0 --headline -o old.txt").exit_code, 0);
  EXPECT_EQ(ReadFile(dir_ / "old.txt"), "HEADLINE GOES HERE\r\n\r\n");

  Outcome null = Texfill("", "--length=100 -o /dev/null");
  EXPECT_EQ(null.exit_code, 0);
  EXPECT_EQ(null.err, "");
  // The name must still be a character device afterwards: a new file renamed over it would have
  // left a plain file there.
  struct stat device {};
  ASSERT_EQ(stat("/dev/null", &device), 0);
  EXPECT_TRUE(S_ISCHR(device.st_mode));
}

TEST_F(ScriptProgramTest, WithoutASeedEveryRunDiffers) {
  // 20 K takes at least 42 blocks (41 x 486 = 19926 is short of 20000), so two unseeded runs will
  // hardly draw the same order by chance.
  EXPECT_NE(Texfill("", "--length=20").out, Texfill("", "--length=20").out);
}

TEST_F(ScriptProgramTest, APipeWithoutAReaderIsAnErrorNeverAWait) {
  ASSERT_EQ(mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  // A wait would be killed after ten seconds (exit status 137).
  EXPECT_EQ(Shell("timeout -s KILL 10 '" TEXFILL_BINARY "' --length=1 -o fifo 2> .err"), 1);
  EXPECT_EQ(ReadFile(dir_ / ".err"), "texfill: fifo: Disk not ready\n");

  // With a reader the text goes through (it fits in the pipe's buffer).
  int reader = open((dir_ / "fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  Outcome read = Texfill("", "--length=1 --seed=3 -o fifo");
  EXPECT_EQ(read.exit_code, 0) << read.err;
  // 1 K of text ends at 999 + 486 = 1485 characters at the most, in no more than eight blocks with
  // two bytes of line end each, so one read into this buffer takes it all.
  std::string got(8192, '\0');
  ssize_t size = ::read(reader, got.data(), got.size());
  close(reader);
  // A failed read gives -1, which would turn into a huge size; as an empty text it just fails the
  // comparison.
  got.resize(size > 0 ? static_cast<size_t>(size) : 0);
  EXPECT_EQ(got, Expected({"--length=1", "--seed=3"}));

  // Standard output into a pipe whose reader has gone.
  EXPECT_EQ(Shell("{ '" TEXFILL_BINARY "' --length=10000 2> .err; echo $? > .status; } | "
                  "head -c 100 > /dev/null"),
            0);
  // The status is kept in a file because a pipeline's own status is that of its last command,
  // head. 1 rather than 141 (128 + SIGPIPE) shows that the program outlived the signal and
  // reported the failed write.
  EXPECT_EQ(ReadFile(dir_ / ".status"), "1\n");
  EXPECT_EQ(ReadFile(dir_ / ".err"), "texfill: standard output: Broken pipe\n");
}

TEST_F(ScriptProgramTest, FailuresAreNamedWithExitCodeOne) {
  fs::create_directory(dir_ / "folder");
  const struct {
    const char* arguments;
    const char* message;
  } cases[] = {
      {"-o ''", "texfill: : Bad file name\n"},
      {"-o folder", "texfill: folder: Path/File access error\n"},
      {"-o missing/out.txt", "texfill: missing/out.txt: Path not found\n"},
      {"-o /dev/full", "texfill: /dev/full: Disk full\n"},
  };
  for (const auto& c : cases) {
    Outcome run = Texfill("", std::string("--length=100 ") + c.arguments);
    EXPECT_EQ(run.exit_code, 1) << c.arguments;
    EXPECT_EQ(run.err, c.message) << c.arguments;
  }
  // Started with standard output closed, the text has nowhere to go.
  EXPECT_EQ(Shell("'" TEXFILL_BINARY "' --length=100 >&- 2> .err"), 1);
  EXPECT_EQ(ReadFile(dir_ / ".err"), "texfill: standard output: Bad file descriptor\n");
}

TEST_F(ScriptProgramTest, UsageErrorsExitWithTwoAndWriteNothing) {
  for (const char* arguments : {"--headline -o out.txt",
                                "--length=ten -o out.txt",
                                "--length=1 -o out.txt extra",
                                "--length=1 --seed=-1 -o out.txt"}) {
    Outcome run = Texfill("", arguments);
    EXPECT_EQ(run.exit_code, 2) << arguments;
    EXPECT_EQ(run.out, "") << arguments;
    EXPECT_EQ(run.err.rfind("texfill: ", 0), 0u) << arguments;
    EXPECT_NE(run.err.find("Usage: texfill\n"), std::string::npos) << arguments;
    // Each case names out.txt, so its absence shows that the arguments are judged before the file
    // is created.
    EXPECT_FALSE(fs::exists(dir_ / "out.txt")) << arguments;
  }
}

}  // namespace
}  // namespace texfill

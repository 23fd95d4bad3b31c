#include "run.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "fakes.h"
#include "help_text.h"
#include "suite_test/temp_folder.h"

namespace texfill {
namespace {

TEST(Run, HelpVersionAndUsageErrors) {
  const struct {
    std::vector<std::string> args;
    int exit_code;
    const char* out_starts;
    const char* err_starts;
  } cases[] = {
      {{"--help"}, 0, "Usage: texfill\n       texfill --length=K [--headline]", ""},
      {{"--length=1", "--help"}, 0, "Usage: texfill\n", ""},
      {{"--help", "extra"}, 0, "Usage: texfill\n", ""},
      {{"--version"}, 0, "texfill " TEXFILL_VERSION "\n", ""},
      {{"--headline"}, 2, "", "texfill: --length=K is needed\nUsage: texfill\n"},
      {{"--length=x"}, 2, "", "texfill: not a length in K: 'x'\nUsage: texfill\n"},
      // The dialogue takes no argument, so no word may start it.
      {{"--lenght=5"}, 2, "", "texfill: unknown option '--lenght=5'\nUsage: texfill\n"},
      {{"out.txt"}, 2, "", "texfill: unexpected argument 'out.txt'\nUsage: texfill\n"},
      {{""}, 2, "", "texfill: unexpected argument ''\nUsage: texfill\n"},
      {{"--length"}, 2, "", "texfill: --length needs a length in K\nUsage: texfill\n"},
      {{"--length=1", "-o"}, 2, "", "texfill: -o needs a file name\nUsage: texfill\n"},
  };
  for (const auto& c : cases) {
    FakeSystem system({"out.txt", "1", "n", "n", "n"});
    SCOPED_TRACE(c.args.front());
    EXPECT_EQ(texfill::Run(c.args, system), c.exit_code);
    EXPECT_EQ(system.out.rfind(c.out_starts, 0), 0u) << system.out;
    EXPECT_EQ(system.err.rfind(c.err_starts, 0), 0u) << system.err;
    if (c.exit_code == 2) {
      EXPECT_NE(system.err.find("Try 'texfill --help' for more.\n"), std::string::npos);
      // The reason's line, the usage lines alone, and the pointer to --help.
      const std::string reason = system.err.substr(0, system.err.find('\n') + 1);
      EXPECT_EQ(system.err, reason + ShortUsage() + "Try 'texfill --help' for more.\n");
    }
    EXPECT_EQ(system.out.empty() || system.err.empty(), true);
    EXPECT_TRUE(system.files.created.empty());
    EXPECT_EQ(system.consoles, 0);
  }
}

// The usage lines are the manual page's forms; a line of what texfill does
// follows them, then an empty line. The version names the suite's too.
TEST(Run, HelpAndVersionHaveTheSuitesShape) {
  FakeSystem help;
  ASSERT_EQ(texfill::Run({"--help"}, help), 0);
  EXPECT_EQ(help.out, HelpText());
  const std::string usage =
      "Usage: texfill\n"
      "       texfill --length=K [--headline] [--spacing] [--seed=N] [-o FILE]\n"
      "       texfill --help | --version\n";
  ASSERT_EQ(help.out.rfind(usage, 0), 0u) << help.out;
  EXPECT_EQ(ShortUsage(), usage);
  const size_t what_it_does_end = help.out.find('\n', usage.size());
  ASSERT_NE(what_it_does_end, std::string::npos);
  EXPECT_GT(what_it_does_end, usage.size());
  EXPECT_EQ(help.out.substr(what_it_does_end, 2), "\n\n");

  FakeSystem version;
  ASSERT_EQ(texfill::Run({"--version"}, version), 0);
  EXPECT_EQ(version.out, "texfill " TEXFILL_VERSION "\nDocument suite " SUITE_VERSION "\n");
}

TEST(Run, TheScriptFormPrintsNothingOnSuccess) {
  for (const char* output : {"out.txt", "-"}) {
    FakeSystem system;
    EXPECT_EQ(texfill::Run({"--length=1", "-o", output}, system), 0);
    EXPECT_EQ(system.err, "");
    EXPECT_EQ(system.out, "");  // the text goes to the output file, not to the notices
    EXPECT_EQ(system.consoles, 0);
    EXPECT_TRUE(system.broken_pipes_ignored);
    const std::string name = std::string(output) == "-" ? MemoryFiles::kStandardOutput : output;
    EXPECT_GE(system.files.contents[name].size(), 1000u);
  }
}

TEST(Run, ASeedFixesTheFileAndNoSeedChangesIt) {
  auto file = [](std::vector<std::string> args, uint64_t fresh_seed) {
    FakeSystem system;
    system.fresh_seed = fresh_seed;
    EXPECT_EQ(texfill::Run(args, system), 0);
    return system.files.contents[MemoryFiles::kStandardOutput];
  };
  EXPECT_EQ(file({"--length=5", "--seed=9"}, 1), file({"--length=5", "--seed=9"}, 2));
  EXPECT_NE(file({"--length=5", "--seed=9"}, 1), file({"--length=5", "--seed=10"}, 1));
  EXPECT_NE(file({"--length=5"}, 1), file({"--length=5"}, 2));
}

TEST(Run, AScriptFailureIsOneLineAndExitCodeOne) {
  FakeSystem system;
  system.files.create_error = ENOENT;
  EXPECT_EQ(texfill::Run({"--length=1", "-o", "no/out.txt"}, system), 1);
  EXPECT_EQ(system.err, "texfill: no/out.txt: Path not found\n");
  EXPECT_EQ(system.out, "");

  // A name cannot drive the terminal the message goes to, nor split its line.
  FakeSystem named;
  named.files.create_error = ENOENT;
  EXPECT_EQ(texfill::Run({"--length=1", "-o", "no/\x1b[2J\x7f\nout.txt"}, named), 1);
  EXPECT_EQ(named.err, "texfill: no/?[2J??out.txt: Path not found\n");
}

// Only standard output's reader going away ends texfill by the signal; a
// named pipe's is a failure like any other, and so is every other error on
// standard output.
TEST(Run, AClosedPipeOnStandardOutputEndsQuietly) {
  const struct {
    const char* output;
    int write_error;
    int status;
    bool ended_by_signal;
    const char* err;
  } cases[] = {
      {"-", EPIPE, kBrokenPipeStatus, true, ""},
      {"fifo", EPIPE, 1, false, "texfill: fifo: Broken pipe\n"},
      {"-", ENOSPC, 1, false, "texfill: standard output: Disk full\n"},
      {"-", EIO, 1, false, "texfill: standard output: Device I/O error\n"},
  };
  for (const auto& c : cases) {
    FakeSystem system;
    system.files.write_error = c.write_error;
    system.files.fail_after = 3000;
    SCOPED_TRACE(std::string(c.output) + " " + c.err);
    EXPECT_EQ(texfill::Run({"--length=10", "-o", c.output}, system), c.status);
    EXPECT_EQ(system.ended_by_broken_pipe, c.ended_by_signal);
    EXPECT_EQ(system.err, c.err);
    EXPECT_EQ(system.out, "");
  }
}

// On real files: a write that fails mid-file ends the run with the file as
// far as it got; a failure that shows only at the close still leaves every
// byte written before it is reported.
TEST(Run, RealFilesThatFailAreReportedAndLeftAsFarAsTheyGot) {
  const std::vector<std::string> seeded = {"--length=100", "--seed=4", "-o", "out.txt"};
  FakeSystem memory;
  ASSERT_EQ(texfill::Run(seeded, memory), 0);
  const std::string whole = memory.files.contents["out.txt"];
  const struct {
    int write_error;
    size_t fail_after;
    int close_error;
    const char* err;
    bool complete;
  } cases[] = {
      {EIO, 70000, 0, "texfill: out.txt: Device I/O error\n", false},
      {ENOSPC, 100, 0, "texfill: out.txt: Disk full\n", false},
      {0, 0, EDQUOT, "texfill: out.txt: Disk full\n", true},
  };
  for (const auto& c : cases) {
    suite_test::TempFolder folder(suite_test::TempFolder::Mode::kEnter);
    FaultyFileSystem faulty;
    faulty.write_error = c.write_error;
    faulty.fail_after = c.fail_after;
    faulty.close_error = c.close_error;
    FakeSystem system;
    system.file_system = &faulty;
    SCOPED_TRACE(c.err);
    EXPECT_EQ(texfill::Run(seeded, system), 1);
    EXPECT_EQ(system.err, c.err);
    ASSERT_TRUE(folder.Has("out.txt"));
    const std::string left = folder.Read("out.txt");
    if (c.complete) {
      EXPECT_EQ(left, whole);
    } else {
      EXPECT_LE(left.size(), c.fail_after);
      EXPECT_EQ(whole.rfind(left, 0), 0u) << "not the start of the text";
    }
  }
}

TEST(Run, WithoutArgumentsHoldsTheDialogue) {
  FakeSystem system({"out.txt", "0.1", "n", "n", "n"});
  EXPECT_EQ(texfill::Run({}, system), 0);
  EXPECT_EQ(system.files.created, std::vector<std::string>{"out.txt"});
  EXPECT_EQ(system.files.no_readers, std::vector<NoReader>{NoReader::kWait});
  EXPECT_EQ(system.err, "");
  EXPECT_FALSE(system.broken_pipes_ignored);

  FakeSystem failing({"out.txt", "1", "n", "n", "n"});
  failing.files.create_error = EACCES;
  EXPECT_EQ(texfill::Run({}, failing), 1);
  EXPECT_EQ(failing.err, "Path/File access error\n");
}

}  // namespace
}  // namespace texfill

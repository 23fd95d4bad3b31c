/*
 * Checks the argument-driven form of the program on in-memory files. Arguments pass through
 * ParseCommandLine into ScriptOptions, RunScript writes the text, and the tests compare the bytes,
 * the way the file is opened and the failure messages. One test takes its expected bytes from the
 * dialogue run with the same seed, so both forms must draw the same blocks in the same order;
 * another pins the bytes, which catches a change that moves both forms together.
 */
#include "script_run.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "blocks.h"
#include "fakes.h"

namespace texfill {
namespace {

const TextBlocks kBlocks = BuildBlocks();
const std::string kHeadlinePart = "HEADLINE GOES HERE\r\n\r\n";

// EXPECT rather than ASSERT, because googletest's fatal checks need a function returning void.
// After refused arguments the helper therefore goes on and returns whatever line.script holds.
ScriptOptions Options(const std::vector<std::string>& args) {
  Command line = ParseCommandLine(args);
  EXPECT_EQ(line.action, Action::kScript) << line.reason;
  return line.script;
}

// The file the script form writes for the arguments.
std::string ScriptFile(const std::vector<std::string>& args) {
  MemoryFiles files;
  ScriptOptions options = Options(args);
  RunResult result = RunScript(options, files, 0);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.message, "");
  // The fake keeps the bytes of standard output under a key of its own, not under "-".
  const std::string name = options.output == "-" ? MemoryFiles::kStandardOutput : options.output;
  return files.contents[name];
}

TEST(RunScript, WritesTheDialoguesFileForTheSameAnswers) {
  const struct {
    const char* length;
    bool headline;
    bool spacing;
    uint64_t seed;
  } cases[] = {
      {"10.1", false, false, 1},
      {"10.1", true, true, 2},
      {"0.1", true, false, 3},
      {"0", true, true, 4},
      {"-3", false, true, 5},
      {"", true, false, 6},
      {"3.25", false, true, 7},
      {"100", true, true, 8},
      {" 1.5E1 ", false, false, 9},
      {"1D1", true, false, 10},
      {"0.001", false, false, 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("length [") + c.length + "] seed " + std::to_string(c.seed));
    std::vector<std::string> args = {
        std::string("--length=") + c.length, "-o", "out.txt", "--seed=" + std::to_string(c.seed)};
    if (c.headline) args.push_back("--headline");
    if (c.spacing) args.push_back("--spacing");

    // One answer per question in the order asked: file name, length, headline, spacing, another
    // file. The last n ends the dialogue after one file.
    ScreenConsole console(
        {"out.txt", c.length, c.headline ? "y" : "n", c.spacing ? "Y" : "N", "n"});
    MemoryFiles dialogue_files;
    RandomBlockChooser dialogue_chooser(c.seed);
    ASSERT_EQ(RunTexfill(console, dialogue_files, dialogue_chooser).exit_code, 0);
    const std::string expected = dialogue_files.contents["out.txt"];

    EXPECT_EQ(ScriptFile(args), expected);
    // Drops "-o" and "out.txt" at indexes 1 and 2; the length, the seed and the flags stay.
    args.erase(args.begin() + 1, args.begin() + 3);  // to standard output
    EXPECT_EQ(ScriptFile(args), expected);
  }
}

// Whole files pinned for two seeds, from the blocks those seeds give.
TEST(RunScript, ASeedGivesTheseBytes) {
  auto lines = [](std::vector<int> blocks, bool spacing) {
    std::string text;
    for (int block : blocks) text += kBlocks[block - 1] + (spacing ? "\r\n\r\n" : "\r\n");
    return text;
  };
  // 3 x 277 + 138 = 969 is short of 1000; the 486 after it ends the file,
  // and 1941 is short of 2000 before the last 208.
  EXPECT_EQ(ScriptFile({"--length=1", "--seed=42", "--headline", "--spacing"}),
            kHeadlinePart + lines({4, 4, 4, 1, 5}, true));
  EXPECT_EQ(ScriptFile({"--length=0.3", "--seed=0"}), lines({1, 5}, false));
  // The seed is 2^64 - 1, the largest a uint64_t holds.
  EXPECT_EQ(ScriptFile({"--length=2", "--seed=18446744073709551615", "-o", "x"}),
            lines({1, 4, 1, 3, 5, 3, 2, 2}, false));
}

// The dialogue creates its file with NoReader::kWait. Here kFail is needed, so that a fifo nobody
// reads gives an error, as in the ENXIO case below, instead of blocking the run.
TEST(RunScript, OpensAFileWithoutWaitingForAReader) {
  MemoryFiles files;
  RunScript(Options({"--length=1", "-o", "out.txt"}), files, 1);
  EXPECT_EQ(files.created, std::vector<std::string>{"out.txt"});
  EXPECT_EQ(files.no_readers, std::vector<NoReader>{NoReader::kFail});
}

TEST(RunScript, NamesTheOutputAndTheFailure) {
  // An errno of 0 lets that step succeed, so each case fails at one step only.
  const struct {
    const char* output;
    int create_error;
    int write_error;
    size_t fail_after;
    int close_error;
    const char* message;
  } cases[] = {
      {"out.txt", EINVAL, 0, 0, 0, "texfill: out.txt: Bad file name"},
      {"no/out.txt", ENOENT, 0, 0, 0, "texfill: no/out.txt: Path not found"},
      {"dir", EISDIR, 0, 0, 0, "texfill: dir: Path/File access error"},
      {"fifo", ENXIO, 0, 0, 0, "texfill: fifo: Disk not ready"},
      {"out.txt", 0, ENOSPC, 0, 0, "texfill: out.txt: Disk full"},  // on the headline
      {"out.txt", 0, EIO, 5000, 0, "texfill: out.txt: Device I/O error"},
      {"out.txt", 0, 0, 0, ENOSPC, "texfill: out.txt: Disk full"},  // only at the close
      {"-", EBADF, 0, 0, 0, "texfill: standard output: Bad file descriptor"},
      {"-", 0, EPIPE, 3000, 0, "texfill: standard output: Broken pipe"},
  };
  for (const auto& c : cases) {
    MemoryFiles files;
    files.create_error = c.create_error;
    files.write_error = c.write_error;
    files.fail_after = c.fail_after;
    files.close_error = c.close_error;
    // 10 K means at least 10000 characters, so the limits of 5000 and 3000 bytes are met among the
    // blocks.
    RunResult result = RunScript(Options({"--length=10", "--headline", "-o", c.output}), files, 1);
    EXPECT_EQ(result.exit_code, 1) << c.message;
    EXPECT_EQ(result.message, c.message);
  }
}

}  // namespace
}  // namespace texfill

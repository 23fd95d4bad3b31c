// The program itself, driven through standard input as a user's script would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "blocks.h"
#include "built_program.h"

namespace texfill {
namespace {

namespace fs = std::filesystem;

TEST_F(BuiltProgramTest, HelpAndVersionTouchNoFile) {
  suite_test::ProgramRun help = Texfill("", {"--help"});
  EXPECT_EQ(help.status, 0);
  // With position 0, rfind can only match at the very start, so this tests a prefix and the rest
  // of the help text is free to change.
  EXPECT_EQ(help.out.rfind("Usage: texfill\n", 0), 0u) << help.out;
  EXPECT_EQ(help.err, "");
  suite_test::ProgramRun version = Texfill("", {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "texfill " TEXFILL_VERSION "\nDocument suite " SUITE_VERSION "\n");
  EXPECT_TRUE(folder_.Names().empty());
}

TEST_F(BuiltProgramTest, PlainTextSessionWritesTheFile) {
  // The name is typed with leading blanks and in quotes, yet the file is read back below as plain
  // Greek.txt. The other answers are 0.1 K, a headline, no blank space between paragraphs and no
  // second file, in both letter cases.
  suite_test::ProgramRun run = Texfill("  \"Greek.txt\"\n0.1\nY\nn\nN\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  std::string total = run.out.substr(run.out.find("Total file length: "));
  // The typed answers are not echoed, so each question is followed directly by a line end. The
  // block is random and its length unknown here, so the total's line is taken from the run itself
  // and checked separately below.
  EXPECT_EQ(run.out,
            "TEXFILL -- The Greeked Text Utility\n"
            "Filename for output file (include Extension): \n"
            "Enter length of desired output file (in K, e.g.: 10.1): ? \n"
            "Do you want a headline (Y/N)? \n"
            "Do you want a blank space between paragraphs (Y/N)? \n" +
                total.substr(0, total.find('\n') + 1) + "Create another greeked file (Y/N) \n");
  std::string file = folder_.Read("Greek.txt");
  ASSERT_EQ(file.rfind("HEADLINE GOES HERE\r\n\r\n", 0), 0u);
  // The headline is 18 characters and its two CR LF pairs are 4, so the block starts at 22. Taking
  // 24 from the size leaves out these 22 and the final CR LF.
  std::string block = file.substr(22, file.size() - 24);
  EXPECT_EQ(file.substr(file.size() - 2), "\r\n");
  EXPECT_EQ(total,
            "Total file length:  " + std::to_string(block.size()) +
                " \n"
                "Create another greeked file (Y/N) \n");
  // A target of 100 characters is met by one block, and whichever was drawn must match one of the
  // built blocks exactly.
  bool known = false;
  for (const std::string& b : BuildBlocks()) known = known || b == block;
  EXPECT_TRUE(known) << block;
}

TEST_F(BuiltProgramTest, RedoFromStartInPlainText) {
  // The word "ten" is refused and the length asked again, so 0 is the answer that counts and the
  // three n's go to the later questions.
  suite_test::ProgramRun run = Texfill("out.txt\nten\n0\nn\nn\nn\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("(in K, e.g.: 10.1): ? \nRedo from start\nEnter length"),
            std::string::npos)
      << run.out;
}

// Splits a file into its lines, checking that every line ends in CR LF.
std::vector<std::string> CrLfLines(const std::string& file) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < file.size()) {
    size_t end = file.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "a line without CR LF at " << start;
    // EXPECT_NE does not stop the function, and npos + 2 would wrap round to 1 and send the loop
    // back to the start of the file.
    if (end == std::string::npos) break;
    std::string line = file.substr(start, end - start);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

TEST_F(BuiltProgramTest, LongerFilesHoldRandomWholeBlocks) {
  const struct {
    const char* length;
    // The second target is 1000 times the single-precision value nearest to 10.1, which is
    // 10.1000003814697265625. K means 1000 here, not 1024.
    double target;
  } cases[] = {{"100", 100000}, {"10.1", 10100.0003814697265625}};
  const TextBlocks blocks = BuildBlocks();
  for (const auto& c : cases) {
    suite_test::ProgramRun run = Texfill(std::string("out.txt\n") + c.length + "\nn\ny\nn\n");
    ASSERT_EQ(run.status, 0);
    std::vector<std::string> lines = CrLfLines(folder_.Read("out.txt"));
    // With spacing on, each block gives two lines, itself and an empty one. An odd number would
    // make lines[i + 1] below read past the end.
    ASSERT_EQ(lines.size() % 2, 0u);
    size_t count = 0;
    int seen[5] = {};
    for (size_t i = 0; i < lines.size(); i += 2) {
      EXPECT_EQ(lines[i + 1], "") << "the empty line after each block";
      int which = -1;
      for (int b = 0; b < kBlockCount; ++b)
        if (lines[i] == blocks[b]) which = b;
      ASSERT_GE(which, 0) << lines[i];
      ++seen[which];
      // Only block characters count towards the length; line ends and empty lines do not.
      count += lines[i].size();
    }
    // The last block is written whole, so the count may pass the target, but by less than 486: for
    // 100 K it lies between 100000 and 100485.
    EXPECT_GE(static_cast<double>(count), c.target) << c.length;
    EXPECT_LT(static_cast<double>(count), c.target + 486) << c.length;
    // The last total on the screen is the count of block characters.
    size_t last = run.out.rfind("Total file length: ");
    ASSERT_NE(last, std::string::npos);
    EXPECT_EQ(run.out.substr(last, run.out.find('\n', last) - last),
              "Total file length:  " + std::to_string(count) + " ");
    // At some 70,000 blocks for 20000 K, 100 K takes about 350, enough for each kind to come up
    // more than 20 times. The 10.1 K run has only about 35 in all.
    if (std::string(c.length) == "100") {
      for (int b = 0; b < kBlockCount; ++b) EXPECT_GT(seen[b], 20) << "block " << b + 1;
    }
  }
}

TEST_F(BuiltProgramTest, TwoCyclesWriteTwoFiles) {
  // The second y after 0.1 K answers "Create another", so the dialogue starts over with
  // second.txt, this time without a headline.
  suite_test::ProgramRun run = Texfill("first.txt\n0.1\ny\nn\ny\nsecond.txt\n1\nn\nn\nn\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(folder_.Read("first.txt").rfind("HEADLINE GOES HERE\r\n\r\n", 0), 0u);
  std::string second = folder_.Read("second.txt");
  EXPECT_GE(second.size(), 1000u);
  EXPECT_NE(second.substr(0, 8), "HEADLINE");
  size_t titles = 0;
  for (size_t at = run.out.find("TEXFILL --"); at != std::string::npos;
       at = run.out.find("TEXFILL --", at + 1))
    ++titles;
  EXPECT_EQ(titles, 2u);
}

TEST_F(BuiltProgramTest, AnExistingFileIsEmptiedFirst) {
  folder_.Write("old.txt", std::string(100000, 'x'));
  // A length of 0 without a headline writes nothing, so any byte left over from the old contents
  // would show.
  suite_test::ProgramRun run = Texfill("old.txt\n0\nn\nn\nn\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(folder_.Read("old.txt"), "");
}

TEST_F(BuiltProgramTest, EndOfInputEndsTheProgram) {
  // The input ends before the name, before the length, and after a length without its line end.
  // Each is a normal end with status 0, not an error.
  for (const char* typed : {"", "out.txt\n", "out.txt\n5"}) {
    suite_test::ProgramRun run = Texfill(typed);
    EXPECT_EQ(run.status, 0) << "[" << typed << "]";
    EXPECT_EQ(run.err, "");
  }
  // A last answer without its line end still counts.
  suite_test::ProgramRun run = Texfill("out.txt\n0\ny\nn");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(folder_.Read("out.txt"), "HEADLINE GOES HERE\r\n\r\n");
}

// Run with standard output closed, the created file would take descriptor 1
// and the screen text (the totals among it) would be written into it.
TEST_F(BuiltProgramTest, AClosedStandardOutputNeverReachesTheFile) {
  suite_test::ProgramRun run = Texfill(suite_test::Output::kClosed, {}, "out.txt\n1000\nn\nn\nn\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const std::string text = folder_.Read("out.txt");
  EXPECT_GE(text.size(), 1000000u);
  EXPECT_EQ(text.find("Total"), std::string::npos);
  EXPECT_EQ(text.find("Create another"), std::string::npos);
}

TEST_F(BuiltProgramTest, FileSystemFailuresEndTheProgramWithTheirName) {
  folder_.Write("plain", "x");
  folder_.MakeDir("folder");
  const struct {
    const char* name;
    const char* message;
  } cases[] = {
      {"", "Bad file name\n"},
      {"folder", "Path/File access error\n"},
      {".", "Path/File access error\n"},
      {"missing/out.txt", "Path not found\n"},
      {"plain/out.txt", "Path not found\n"},
      {"/dev/full", "Disk full\n"},
  };
  for (const auto& c : cases) {
    // The answers after the length are there so that a run that wrongly went on would reach
    // "Create another", which is checked to be absent.
    suite_test::ProgramRun run = Texfill(std::string(c.name) + "\n100\nn\nn\nn\n");
    EXPECT_EQ(run.status, 1) << c.name;
    EXPECT_EQ(run.err, c.message) << c.name;
    EXPECT_EQ(run.out.find("Create another"), std::string::npos) << c.name;
  }
  if (geteuid() != 0) {  // the superuser may write anywhere
    // Without the write permission the folder can be entered, but no file can be created in it.
    fs::permissions(folder_ / "folder", fs::perms::owner_read | fs::perms::owner_exec);
    suite_test::ProgramRun run = Texfill("folder/out.txt\n1\nn\nn\nn\n");
    EXPECT_EQ(run.err, "Path/File access error\n");
    fs::permissions(folder_ / "folder", fs::perms::owner_all);
  }
}

// Into a log, the total is written at most once every 40 ms, not after
// each of some 70,000 blocks, and the last one always.
TEST_F(BuiltProgramTest, ALogGetsTheTotalAtAPace) {
  const auto start = std::chrono::steady_clock::now();
  suite_test::ProgramRun run = Texfill("out.txt\n20000\nn\nn\nn\n");
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  ASSERT_EQ(run.status, 0);
  size_t totals = 0;
  for (size_t at = run.out.find("Total file length: "); at != std::string::npos;
       at = run.out.find("Total file length: ", at + 1))
    ++totals;
  EXPECT_GE(totals, 1u);
  // One total may come at once, one after each full 40 ms, and one at the end: a run of 400 ms
  // allows 10 + 2 = 12. The time includes starting the program, which only loosens the limit.
  EXPECT_LE(totals, static_cast<size_t>(elapsed.count() / 40 + 2));
  const std::string file = folder_.Read("out.txt");
  // Without headline or spacing each block is one line, so line feeds count blocks. Taking 2 bytes
  // of CR LF for each from the file size leaves the block characters: a single block of 138 makes
  // 140 bytes and a total of 138.
  const size_t blocks = std::count(file.begin(), file.end(), '\n');
  EXPECT_NE(run.out.find("Total file length:  " + std::to_string(file.size() - 2 * blocks) +
                         " \nCreate another"),
            std::string::npos);
}

}  // namespace
}  // namespace texfill

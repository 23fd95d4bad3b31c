/*
 * Drives the whole dialogue of RunTexfill with fakes: typed answers come from a ScreenConsole, a
 * ScriptedChooser fixes which blocks are drawn, and MemoryFiles keeps what is written. The tests
 * then read the files, the screen as it stood at each question, the totals shown and the run's
 * result. Many expected numbers rest on the block lengths, so changing a block's text upsets
 * totals and block counts together.
 */
#include "texfill.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "blocks.h"
#include "fakes.h"

namespace texfill {
namespace {

// The tests count on these lengths for blocks 1 to 5, line ends left out: 138, 208, 347, 277 and
// 486.
const TextBlocks kBlocks = BuildBlocks();

// One block as it stands in the file, with its line end.
std::string Line(int block) { return kBlocks[block - 1] + "\r\n"; }

struct Session {
  ScreenConsole console;
  MemoryFiles files;
  ScriptedChooser chooser;
  RunResult result;

  // The chooser starts its list over when it runs out: {5, 3, 1} gives 5, 3, 1, 5.
  Session(std::vector<std::string> typed, std::vector<int> blocks = {1})
      : console(std::move(typed)), chooser(std::move(blocks)) {}
  Session& Go() {
    result = RunTexfill(console, files, chooser);
    return *this;
  }
};

// 16777217 is 2^24 + 1, which single precision would round to 16777216, and 10000000000 does not
// fit in 32 bits.
TEST(FormatCount, LeavesASpaceOnEitherSide) {
  const std::pair<uint64_t, const char*> cases[] = {{0, " 0 "},
                                                    {347, " 347 "},
                                                    {9999999, " 9999999 "},
                                                    {16777217, " 16777217 "},
                                                    {10000000000ull, " 10000000000 "}};
  for (const auto& [count, text] : cases) EXPECT_EQ(FormatCount(count), text);
}

TEST(TexfillScreen, ShowsTitlePromptsAndTotalAtTheirPlaces) {
  Session run({"out.txt", "0.1", "n", "n", "n"});
  run.Go();
  ASSERT_EQ(run.console.screens_at_questions.size(), 5u);
  EXPECT_EQ(run.console.screens_at_questions[0],
            "3:                      TEXFILL -- The Greeked Text Utility\n"
            "10:          Filename for output file (include Extension):\n");
  // The last question's screen still holds all four answers and the total. Trailing blanks are cut
  // from a dumped row, so the total ends at the 8 here but keeps its blank in progress below.
  EXPECT_EQ(run.console.screens_at_questions[4],
            "3:                      TEXFILL -- The Greeked Text Utility\n"
            "10:          Filename for output file (include Extension): out.txt\n"
            "12:          Enter length of desired output file (in K, e.g.: 10.1): ? 0.1\n"
            "14:          Do you want a headline (Y/N)? n\n"
            "16:          Do you want a blank space between paragraphs (Y/N)? n\n"
            "22:          Create another greeked file (Y/N)\n"
            "25: Total file length:  138\n");
  EXPECT_EQ(run.console.progress, std::vector<std::string>{"Total file length:  138 "});
  EXPECT_EQ(run.result.exit_code, 0);
  EXPECT_EQ(run.console.clears, 2);  // the cycle's screen, and the one left at the end
  EXPECT_EQ(run.console.Dump(), "");
}

struct LengthCase {
  const char* length;
  std::vector<int> blocks;
  // Also the number of draws expected: no block may be drawn that is not written.
  size_t blocks_written;
  const char* last_total;  // nullptr: no total shown
};

TEST(TexfillLength, WritesWholeBlocksUntilTheTargetIsReached) {
  // 5658 + 3470 + 972 = 10100 after 53 blocks. Single-precision 10.1 makes the target about
  // 10100.0004, so a 54th block is due. Rounding that product to single as well, where steps are
  // about 0.001, would give 10100 and end the file one block early.
  std::vector<int> exactly_10100;  // 41 x 138 + 10 x 347 + 2 x 486, then a 277
  for (int i = 0; i < 41; ++i) exactly_10100.push_back(1);
  for (int i = 0; i < 10; ++i) exactly_10100.push_back(3);
  exactly_10100.insert(exactly_10100.end(), {5, 5, 4});
  // 1380 + 208 + 1662 = 3250 after 17 blocks. The 486 at the end must stay undrawn; a loop that
  // went on at equality would show 3736.
  std::vector<int> exactly_3250(10, 1);  // 10 x 138 + 208 + 6 x 277, then a 486
  exactly_3250.push_back(2);
  exactly_3250.insert(exactly_3250.end(), {4, 4, 4, 4, 4, 4, 5});

  const LengthCase cases[] = {
      {"0", {1}, 0, nullptr},
      {"-5", {1}, 0, nullptr},
      {"", {1}, 0, nullptr},     // the empty answer is 0
      {"0.1", {1}, 1, " 138 "},  // one block, whatever its length
      {"0.1", {5}, 1, " 486 "},
      {"0.3", {1, 2}, 2, " 346 "},
      // 10.1 in single precision is a little above 10.1: 10100 is not enough.
      {"10.1", exactly_10100, 54, " 10377 "},
      // 3.25 is exact: a count equal to the target ends the loop.
      {"3.25", exactly_3250, 17, " 3250 "},
  };
  for (const LengthCase& c : cases) {
    Session run({"out.txt", c.length, "n", "n", "n"}, c.blocks);
    run.Go();
    SCOPED_TRACE(std::string("length [") + c.length + "]");
    EXPECT_EQ(run.chooser.draws, c.blocks_written);
    std::string expected;
    for (size_t i = 0; i < c.blocks_written; ++i) expected += Line(c.blocks[i % c.blocks.size()]);
    EXPECT_EQ(run.files.contents["out.txt"], expected);
    EXPECT_EQ(run.console.progress.size(), c.blocks_written);
    if (c.last_total) {
      ASSERT_FALSE(run.console.progress.empty());
      EXPECT_EQ(run.console.progress.back(), std::string("Total file length: ") + c.last_total);
    } else {
      EXPECT_EQ(run.console.Row(25), "");
    }
    // The file is closed once even when the length asks for no block.
    EXPECT_EQ(run.files.closes, 1);
  }
}

// 486 + 347 + 138 = 971 is still short of 1000, so the list starts over and a second 486 ends the
// file at 1457.
TEST(TexfillLength, ShowsTheRunningTotalAfterEveryBlock) {
  Session run({"out.txt", "1", "n", "n", "n"}, {5, 3, 1});
  run.Go();
  EXPECT_EQ(run.console.progress,
            (std::vector<std::string>{"Total file length:  486 ",
                                      "Total file length:  833 ",
                                      "Total file length:  971 ",
                                      "Total file length:  1457 "}));
}

TEST(TexfillLength, CountsStayExactPastSinglePrecision) {
  // 17,000 K passes 16,777,216, above which a single-precision count would
  // drop characters; the blocks' odd lengths show it.
  Session run({"out.txt", "17000", "n", "n", "n"}, {1, 2, 3, 4, 5});
  run.Go();
  uint64_t expected = 0;
  for (size_t i = 0; i < run.chooser.draws; ++i) expected += kBlocks[i % 5].size();
  EXPECT_GE(expected, 17000000u);
  // The count was below the target before the last block, so it can pass the target by less than
  // the longest block, 486.
  EXPECT_LT(expected, 17000000u + 486);
  EXPECT_EQ(run.console.progress.back(), "Total file length: " + FormatCount(expected));
  // Each block's line end adds two bytes to the file that the shown total leaves out.
  EXPECT_EQ(run.files.contents["out.txt"].size(), expected + 2 * run.chooser.draws);
}

// A target of 300 takes both blocks, 138 + 208 = 346. Spacing puts an empty line after each block,
// the last one included.
TEST(TexfillLayout, HeadlineAndSpacingInAllFourCombinations) {
  const std::string headline = "HEADLINE GOES HERE\r\n\r\n";
  const struct {
    const char* headline;
    const char* spacing;
    std::string file;
  } cases[] = {
      {"n", "n", Line(1) + Line(2)},
      {"y", "n", headline + Line(1) + Line(2)},
      {"n", "y", Line(1) + "\r\n" + Line(2) + "\r\n"},
      {"Y", "Y", headline + Line(1) + "\r\n" + Line(2) + "\r\n"},
  };
  for (const auto& c : cases) {
    Session run({"out.txt", "0.3", c.headline, c.spacing, "n"}, {1, 2});
    run.Go();
    EXPECT_EQ(run.files.contents["out.txt"], c.file)
        << "headline " << c.headline << ", spacing " << c.spacing;
  }
  // With no block at all the headline part stands alone.
  Session run({"out.txt", "0", "y", "y", "n"});
  run.Go();
  EXPECT_EQ(run.files.contents["out.txt"], headline);
}

TEST(TexfillAnswers, OnlyYOrLowerYMeansYes) {
  const std::pair<const char*, bool> cases[] = {{"y", true},
                                                {"Y", true},
                                                {"  y", true},
                                                {"yes", false},
                                                {"N", false},
                                                {"", false},
                                                {"x", false}};
  for (const auto& [answer, yes] : cases) {
    // The answer under test serves twice, for the headline and for another file. With length 0 the
    // file holds the headline part or nothing, and the later answers are read only after a yes.
    Session run({"out.txt", "0", answer, "n", answer, "again.txt", "0", "n", "n", "n"});
    run.Go();
    EXPECT_EQ(run.files.contents["out.txt"] == "HEADLINE GOES HERE\r\n\r\n", yes)
        << "[" << answer << "]";
    EXPECT_EQ(run.files.created.size(), yes ? 2u : 1u) << "[" << answer << "]";
  }
}

// Blanks around a bare name are dropped; quotes keep blanks and commas as part of it.
TEST(TexfillAnswers, FileNameIsTakenAsTyped) {
  const std::pair<const char*, const char*> cases[] = {
      {"  Report.TXT  ", "Report.TXT"},
      {"\"  with spaces.txt \"", "  with spaces.txt "},
      {"\"a,b.txt\"", "a,b.txt"},
      {"../up/down.txt", "../up/down.txt"},
  };
  for (const auto& [typed, name] : cases) {
    Session run({typed, "0", "n", "n", "n"});
    run.Go();
    EXPECT_EQ(run.files.created, std::vector<std::string>{name}) << "typed [" << typed << "]";
  }
}

TEST(TexfillAnswers, RefusedAnswersAreAskedAgain) {
  const std::vector<std::string> good = {"out.txt", "0.1", "y", "y", "n"};
  const struct {
    // Index into good; the bad answer goes in just before the right one, so that question is asked
    // twice and six screens are recorded.
    size_t question;
    const char* bad;
    int prompt_row;
  } cases[] = {
      {0, "a,b", 10},
      {0, "\"out\".txt", 10},
      {1, "abc", 12},
      {1, "1,5", 12},
      {1, "\"10\"", 12},
      {1, "10 K", 12},
      {2, "y,n", 14},
      {3, "\"y\"x", 16},
      {4, "n,", 22},
  };
  for (const auto& c : cases) {
    std::vector<std::string> typed = good;
    typed.insert(typed.begin() + static_cast<long>(c.question), c.bad);
    Session run(typed);
    run.Go();
    SCOPED_TRACE(std::string("answer [") + c.bad + "]");
    ASSERT_EQ(run.console.screens_at_questions.size(), 6u);
    // Asked again: the message under the prompt, the prompt without the old answer.
    const std::string& again = run.console.screens_at_questions[c.question + 1];
    std::string row_below = std::to_string(c.prompt_row + 1) + ":          Redo from start\n";
    EXPECT_NE(again.find(row_below), std::string::npos) << again;
    // A bad answer must not occur in a prompt, or this search would find it there: a plain 10
    // would match the 10.1 in the length prompt.
    EXPECT_EQ(again.find(c.bad), std::string::npos) << again;
    // Once answered, the message is gone and the answers count as typed.
    if (c.question < 4) {
      // For question 4, screen 5 is the second asking itself, where the message still stands.
      EXPECT_EQ(run.console.screens_at_questions[5].find("Redo"), std::string::npos);
    }
    EXPECT_EQ(run.files.contents["out.txt"], "HEADLINE GOES HERE\r\n\r\n" + Line(1) + "\r\n");
    EXPECT_EQ(run.result.exit_code, 0);
  }
}

TEST(TexfillCycles, AnotherFileAsksEverythingAgain) {
  Session run({"a.txt", "0.1", "y", "n", "y", "b.txt", "0.2", "n", "y", "n"}, {2});
  run.Go();
  EXPECT_EQ(run.files.created, (std::vector<std::string>{"a.txt", "b.txt"}));
  EXPECT_EQ(run.files.contents["a.txt"], "HEADLINE GOES HERE\r\n\r\n" + Line(2));
  // A count carried over from a.txt would already be 208, past this target of 200, and leave the
  // file without a block.
  EXPECT_EQ(run.files.contents["b.txt"], Line(2) + "\r\n");
  // The count starts again from nothing, on a cleared screen.
  EXPECT_EQ(run.console.progress,
            (std::vector<std::string>{"Total file length:  208 ", "Total file length:  208 "}));
  EXPECT_EQ(run.console.screens_at_questions[5],
            "3:                      TEXFILL -- The Greeked Text Utility\n"
            "10:          Filename for output file (include Extension):\n");
  // One clear for each of the two cycles and one at the end.
  EXPECT_EQ(run.console.clears, 3);
  EXPECT_EQ(run.result.exit_code, 0);
}

// The end of input counts as a normal finish, not a failure. With all five answers given, the y
// opens a second cycle that ends at its first question.
TEST(TexfillEndOfInput, EndsWithTheClearedScreenAtAnyQuestion) {
  const std::vector<std::string> answers = {"out.txt", "0.1", "n", "n", "y"};
  for (size_t given = 0; given <= answers.size(); ++given) {
    Session run(
        std::vector<std::string>(answers.begin(), answers.begin() + static_cast<long>(given)));
    run.Go();
    SCOPED_TRACE("answers given: " + std::to_string(given));
    EXPECT_EQ(run.result.exit_code, 0);
    EXPECT_EQ(run.result.message, "");
    EXPECT_EQ(run.console.Dump(), "");
    // The file is created only after the fourth answer.
    EXPECT_EQ(run.files.created.size(), given >= 4 ? 1u : 0u);
  }
}

TEST(TexfillFailures, EndTheRunWithTheFailureNamed) {
  const struct {
    int create_error;
    int write_error;
    size_t fail_after;
    int close_error;
    const char* message;
  } cases[] = {
      {EINVAL, 0, 0, 0, "Bad file name"},
      {ENOENT, 0, 0, 0, "Path not found"},
      {EISDIR, 0, 0, 0, "Path/File access error"},
      {EROFS, 0, 0, 0, "Permission denied"},
      {0, ENOSPC, 0, 0, "Disk full"},     // on the headline
      {0, ENOSPC, 5000, 0, "Disk full"},  // among the blocks
      {0, EIO, 5000, 0, "Device I/O error"},
      {0, 0, 0, ENOSPC, "Disk full"},  // reported only at the close
      {0, 0, 0, ENXIO, "Disk not ready"},
  };
  for (const auto& c : cases) {
    // The answers would carry on into a second file, so input left over shows that the failure
    // stopped the dialogue. 10 K is long enough to reach the 5000-byte limit.
    Session run({"out.txt", "10", "y", "y", "y", "next.txt", "1", "n", "n", "n"});
    run.files.create_error = c.create_error;
    run.files.write_error = c.write_error;
    run.files.fail_after = c.fail_after;
    run.files.close_error = c.close_error;
    run.Go();
    SCOPED_TRACE(c.message);
    EXPECT_EQ(run.result.exit_code, 1);
    EXPECT_EQ(run.result.message, c.message);
    // Nothing more is asked, and the screen stays as the failure left it.
    EXPECT_EQ(run.console.screens_at_questions.size(), 4u);
    EXPECT_TRUE(run.console.InputLeft());
    // The title is still in row 3: a failure returns before the final clear.
    EXPECT_NE(run.console.Row(3), "");
    // A fail_after of 0 also goes with the close failures, where the whole file has been written;
    // 10 K of text with its spacing stays well under 100000 bytes.
    EXPECT_LE(run.files.contents["out.txt"].size(), c.fail_after == 0 ? 100000u : c.fail_after);
  }
}

}  // namespace
}  // namespace texfill

/*
 * Runs the dialogue from start to end on scripted answers and checks all it shows, its exit code
 * and the files it leaves. Converse puts the answers on a fake standard input, calls RunDialogue
 * and hands back the captured text. The fixture writes a small metric file and a small resource
 * fork into a temporary folder, and the dialogue opens these as real files. Answers are taken in a
 * fixed order: metric file, its output, outline, its output, mode, with an overwrite question
 * after an output name that exists. When the answers run out, the dialogue ends at that prompt.
 */
#include "dialogue.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "fakes.h"
#include "font_fixtures.h"
#include "notices.h"
#include "suite_test/temp_folder.h"
#include "suite_test/whole_file.h"

namespace fontconv {
namespace {

// The prompts must match to the last space. They carry no line end, and scripted answers are not
// echoed, so in the captured text one prompt follows directly on another.
constexpr char kAfmPrompt[] = "Enter AFM metric filename:   ";
constexpr char kOutputPrompt[] = "Enter output filename:       ";
constexpr char kOutlinePrompt[] = "Enter font outline filename: ";
constexpr char kModePrompt[] = "Enter B for binary, or A for ascii conversion: ";
constexpr char kNoAfm[] = "NOT CONVERTING AFM METRIC FILE\n";
constexpr char kNoOutline[] = "NOT CONVERTING FONT OUTLINE FILE\n";

constexpr char kSmallAfm[] =
    "FontName Small\nFamilyName Sm\nC 65 ; WX 600 ; N A ;\nC 86 ; WX 700 ; N V ;\nKPX A V -80\n";

struct Session {
  int code;
  std::string prompts;  // after the start-up notice
  std::string errors;
};

// The start-up notice is checked here for every run and then cut off, so the tests compare only
// what comes after it.
Session Converse(const std::string& answers, NodeAllocator allocator = {}) {
  test::FakeSystem system(answers);
  // Must be set before RunDialogue, which does all its work in that one call.
  system.memory = allocator;
  Session session;
  session.code = RunDialogue(system);
  std::string prompts = system.OutputText();
  const auto notice = StartupNotice();
  const std::string notice_text(notice.begin(), notice.end());
  EXPECT_EQ(prompts.substr(0, notice_text.size()), notice_text);
  // substr throws when its start lies past the end. With output shorter than the notice, the check
  // above has failed already, and the min makes this an empty string instead of an exception.
  session.prompts = prompts.substr(std::min(prompts.size(), notice_text.size()));
  session.errors = system.ErrorText();
  return session;
}

// SetUp runs anew for each test, so a test may overwrite the metric file or the fork without harm
// to the next.
class DialogueTest : public testing::Test {
 protected:
  void SetUp() override {
    afm_ = dir_ / "font.afm";
    suite_test::WriteWholeFile(afm_, kSmallAfm);
    fork_ = dir_ / "font.rsrc";
    // Three parts: text, two binary bytes, text. The binary part tells the modes apart: ascii
    // conversion writes it as the four characters 0AB0, binary conversion as the bytes themselves.
    suite_test::WriteWholeFile(
        fork_,
        test::BuildResourceFork({{1, "%!FontType1\r"}, {2, "\x0A\xB0"}, {1, "\rcleartomark\r"}}));
  }
  suite_test::TempFolder dir_;
  std::string afm_, fork_;
};

// One empty line for each file name: a skipped file has no output or mode question, so two answers
// are enough.
TEST_F(DialogueTest, EmptyAnswersSkipBothConversions) {
  const auto s = Converse("\n\n");
  EXPECT_EQ(s.code, 0);
  EXPECT_EQ(s.prompts, std::string(kAfmPrompt) + kNoAfm + kOutlinePrompt + kNoOutline);
  EXPECT_EQ(s.errors, "");
}

TEST_F(DialogueTest, WholeRunConvertsBothFiles) {
  const std::string pfm = dir_ / "font.pfm", pfb = dir_ / "font.pfb";
  // Five answers for five prompts. Neither output exists yet, so no overwrite question comes
  // between.
  const auto s = Converse(afm_ + "\n" + pfm + "\n" + fork_ + "\n" + pfb + "\nb\n");
  EXPECT_EQ(s.code, 0);
  EXPECT_EQ(s.prompts,
            std::string(kAfmPrompt) + kOutputPrompt + kOutlinePrompt + kOutputPrompt + kModePrompt);
  EXPECT_EQ(s.errors, "");
  // The PFM holds its own length at byte 2, so a file cut short or padded fails here.
  EXPECT_EQ(test::DoubleWord(suite_test::ReadWholeFile(pfm), 2),
            suite_test::ReadWholeFile(pfm).size());
  EXPECT_EQ(suite_test::ReadWholeFile(pfb),
            test::BuildPfb({"%!FontType1\r", "\x0A\xB0", "\rcleartomark\r"}));
}

// A folder is refused as an input just like a missing file. Each refusal asks the same question
// again, and only the empty answer moves on.
TEST_F(DialogueTest, MissingInputFilesAskAgain) {
  const std::string missing = dir_ / "missing.afm";
  const auto s = Converse(missing + "\n" + dir_.Path() + "\n\n" + missing + "\n\n");
  EXPECT_EQ(s.prompts,
            std::string(kAfmPrompt) + "CANNOT OPEN " + missing + " FOR READ!\n" + kAfmPrompt +
                "CANNOT OPEN " + dir_.Path() + " FOR READ!\n" + kAfmPrompt + kNoAfm +
                kOutlinePrompt + "CANNOT OPEN " + missing + " FOR READ!\n" + kOutlinePrompt +
                kNoOutline);
}

TEST_F(DialogueTest, OverwriteQuestionAnsweredNoThenYes) {
  const std::string pfm = dir_ / "old.pfm";
  suite_test::WriteWholeFile(pfm, "old contents");
  const std::string question = pfm + " exists, overwrite? y/n:   ";
  // "n", then an empty answer: both lead back to the output prompt.
  const auto s = Converse(afm_ + "\n" + pfm + "\nn\n" + pfm + "\n\n" + pfm + "\nYes\n\n");
  EXPECT_EQ(s.prompts,
            std::string(kAfmPrompt) + kOutputPrompt + question + kOutputPrompt + question +
                kOutputPrompt + question + kOutlinePrompt + kNoOutline);
  EXPECT_NE(suite_test::ReadWholeFile(pfm), "old contents");
  // The length is given because the literal starts with a zero byte; without it the string would
  // be empty and would match nothing.
  EXPECT_EQ(suite_test::ReadWholeFile(pfm).substr(0, 2), std::string("\0\1", 2));
}

TEST_F(DialogueTest, ExistingFileLeftAloneWhenNotConfirmed) {
  const std::string pfm = dir_ / "old.pfm";
  suite_test::WriteWholeFile(pfm, "old contents");
  // After the "n" the answers run out at the output prompt, so the run ends without an output
  // having been chosen.
  Converse(afm_ + "\n" + pfm + "\nn\n");
  EXPECT_EQ(suite_test::ReadWholeFile(pfm), "old contents");
}

// An empty name skips an input but not an output: here it is tried as a name and refused, which
// leaves two spaces in the message where the name would be.
TEST_F(DialogueTest, EmptyOutputNameCannotBeOpened) {
  const std::string pfm = dir_ / "font.pfm";
  const auto s = Converse(afm_ + "\n\n" + pfm + "\n\n");
  EXPECT_EQ(s.prompts,
            std::string(kAfmPrompt) + kOutputPrompt + "CANNOT OPEN  FOR WRITE!\n" + kOutputPrompt +
                kOutlinePrompt + kNoOutline);
}

TEST_F(DialogueTest, OutputNamesThatCannotBeWrittenAskAgain) {
  for (const std::string& bad : {dir_ / "no/such/dir.pfm", dir_.Path()}) {
    // The round before has made this file. Left in place, it would bring up an overwrite question
    // that the answers do not allow for.
    std::filesystem::remove(dir_ / "ok.pfm");
    const auto s = Converse(afm_ + "\n" + bad + "\n" + (dir_ / "ok.pfm") + "\n\n");
    EXPECT_EQ(s.prompts,
              std::string(kAfmPrompt) + kOutputPrompt + "CANNOT OPEN " + bad + " FOR WRITE!\n" +
                  kOutputPrompt + kOutlinePrompt + kNoOutline)
        << bad;
  }
}

// Four answers, four mode prompts: "x", the empty line and " c" are refused, and "ascii" is taken
// for its first letter.
TEST_F(DialogueTest, ModeQuestionRepeatsUntilBOrA) {
  const std::string out = dir_ / "font.txt";
  const auto s = Converse("\n" + fork_ + "\n" + out + "\nx\n\n c\nascii\n");
  EXPECT_EQ(s.prompts,
            std::string(kAfmPrompt) + kNoAfm + kOutlinePrompt + kOutputPrompt + kModePrompt +
                kModePrompt + kModePrompt + kModePrompt);
  EXPECT_EQ(suite_test::ReadWholeFile(out), "%!FontType1\r0AB0\rcleartomark\r");

  for (const char* answer : {"B", "b", "A", "a"}) {
    // The output is there from the run before, hence the "y" ahead of the mode.
    const auto again = Converse("\n" + fork_ + "\n" + out + "\ny\n" + answer + "\n");
    // Only the end of the prompts is compared: the mode question must be the last thing shown,
    // with no further prompt after the answer.
    EXPECT_EQ(again.prompts.substr(again.prompts.size() - std::string(kModePrompt).size()),
              kModePrompt)
        << answer;
    const bool binary = answer[0] == 'B' || answer[0] == 'b';
    // A PFB starts with the byte 0x80, the ascii form with the "%" of the font's own text.
    EXPECT_EQ(suite_test::ReadWholeFile(out).substr(0, 1), binary ? "\x80" : "%") << answer;
  }
}

// The dialogue has to recognise the file and not just its name: the same path, a path through
// "./", a hard link and a symbolic link all lead to the input. Opening any of them for writing
// could empty the metric file before it is read.
TEST_F(DialogueTest, OutputNamingTheInputItselfIsRefusedAndTheInputKept) {
  const std::string original = suite_test::ReadWholeFile(afm_);
  ASSERT_EQ(link(afm_.c_str(), (dir_ / "hard.afm").c_str()), 0);
  ASSERT_EQ(symlink(afm_.c_str(), (dir_ / "soft.afm").c_str()), 0);
  const std::string ok = dir_ / "font.pfm";
  for (const std::string& same :
       {afm_, dir_ / "./font.afm", dir_ / "hard.afm", dir_ / "soft.afm"}) {
    std::filesystem::remove(ok);
    const auto s = Converse(afm_ + "\n" + same + "\ny\n" + ok + "\n\n");
    EXPECT_EQ(s.prompts,
              std::string(kAfmPrompt) + kOutputPrompt + same +
                  " exists, overwrite? y/n:   " + "CANNOT OPEN " + same + " FOR WRITE!\n" +
                  kOutputPrompt + kOutlinePrompt + kNoOutline)
        << same;
    EXPECT_EQ(suite_test::ReadWholeFile(afm_), original) << same;
    // The size shows that the run recovered and wrote a real PFM to the second name, not just an
    // empty file.
    EXPECT_GT(suite_test::ReadWholeFile(ok).size(), 200u) << same;
  }
  // The same for the outline.
  const std::string fork_original = suite_test::ReadWholeFile(fork_);
  // There is no further answer after the refusal, so this run ends at the output prompt that
  // follows it.
  const auto s = Converse("\n" + fork_ + "\n" + fork_ + "\ny\n");
  EXPECT_NE(s.prompts.find("CANNOT OPEN " + fork_ + " FOR WRITE!\n"), std::string::npos);
  EXPECT_EQ(suite_test::ReadWholeFile(fork_), fork_original);
}

// Each row stops the answers at a different prompt. The overwrite row names the fork as the output
// only because that file exists.
TEST_F(DialogueTest, EndOfAnswersAtAnyPromptEndsTheProgram) {
  const std::string pfm = dir_ / "font.pfm", out = dir_ / "font.pfb";
  const struct {
    const char* name;
    std::string answers;
    std::string last_prompt;
  } cases[] = {
      {"nothing at all", "", kAfmPrompt},
      {"after a missing file", "missing\n", kAfmPrompt},
      {"at the metric output", afm_ + "\n", kOutputPrompt},
      {"at the overwrite question", afm_ + "\n" + fork_ + "\n", "exists, overwrite? y/n:   "},
      {"at the outline prompt", "\n", kOutlinePrompt},
      {"at the outline output", "\n" + fork_ + "\n", kOutputPrompt},
      {"at the mode question", "\n" + fork_ + "\n" + out + "\nx\n", kModePrompt},
  };
  for (const auto& c : cases) {
    const auto s = Converse(c.answers);
    EXPECT_EQ(s.code, 0) << c.name;
    // At the end of the answers the dialogue closes the open prompt line with a line end before it
    // leaves.
    const std::string ending = c.last_prompt + "\n";
    // Has to stop the test: with shorter prompts the unsigned subtraction below would wrap round
    // and substr would throw.
    ASSERT_GE(s.prompts.size(), ending.size()) << c.name;
    EXPECT_EQ(s.prompts.substr(s.prompts.size() - ending.size()), ending) << c.name;
    EXPECT_FALSE(std::filesystem::exists(pfm)) << c.name;
  }
}

// The "\r" must not become part of a name: the metric file is found and the PFM stands under its
// plain name. The second run ends in an "a" without a line end, which still counts as the mode.
TEST_F(DialogueTest, UnterminatedLastAnswerAndCrLfAnswersCount) {
  const std::string pfm = dir_ / "font.pfm";
  const auto s = Converse(afm_ + "\r\n" + pfm + "\r\n");
  EXPECT_GT(suite_test::ReadWholeFile(pfm).size(), 200u);
  EXPECT_EQ(s.prompts, std::string(kAfmPrompt) + kOutputPrompt + kOutlinePrompt + "\n");
  const auto last = Converse("\n" + fork_ + "\n" + (dir_ / "x.txt") + "\na");
  EXPECT_EQ(suite_test::ReadWholeFile(dir_ / "x.txt"), "%!FontType1\r0AB0\rcleartomark\r");
}

TEST_F(DialogueTest, LongNamesAreKeptWhole) {
  // 154 characters with the extension, within what common file systems allow for one name.
  const std::string long_name = dir_ / (std::string(150, 'n') + ".pfm");
  const auto s = Converse(afm_ + "\n" + long_name + "\n\n");
  EXPECT_GT(suite_test::ReadWholeFile(long_name).size(), 200u);
  // Beyond what any path can be, a name is never opened in a cut form.
  const std::string too_long = dir_ / std::string(5000, 'x');
  const auto t = Converse(too_long + "\n\n\n");
  // The refusal has to come straight after the first prompt. Linux allows 4096 bytes for a path,
  // so 5000 characters cannot be opened.
  EXPECT_EQ(t.prompts.find("CANNOT OPEN " + dir_.Path()), std::string(kAfmPrompt).size());
}

TEST_F(DialogueTest, RefusedAfmLeavesAnEmptyFileAndGoesOn) {
  suite_test::WriteWholeFile(afm_, "StartFontMetrics 2.0\nFontName X\nEndFontMetrics\n");
  const std::string pfm = dir_ / "font.pfm";
  const auto s = Converse(afm_ + "\n" + pfm + "\n\n");
  EXPECT_EQ(s.code, 0);
  EXPECT_EQ(s.errors, "ERROR - INVALID AFM FORMAT\n");
  // The output is opened before the metrics are converted, so a refusal leaves it behind with
  // nothing in it.
  EXPECT_TRUE(std::filesystem::exists(pfm));
  EXPECT_EQ(suite_test::ReadWholeFile(pfm), "");
  EXPECT_EQ(s.prompts, std::string(kAfmPrompt) + kOutputPrompt + kOutlinePrompt + kNoOutline);
}

TEST_F(DialogueTest, RefusedOutlineIsReportedAndTheProgramEnds) {
  suite_test::WriteWholeFile(fork_, "\x01\x02 not a resource fork");
  const std::string out = dir_ / "font.pfb";
  const auto s = Converse("\n" + fork_ + "\n" + out + "\nb\n");
  // The refusal shows only in the error text; the exit code stays 0.
  EXPECT_EQ(s.code, 0);
  EXPECT_EQ(s.errors, "ERROR - INVALID FONT FORMAT\n");
}

// A plain open of a pipe waits for the other end, and this test would then hang. Both pipes must
// be refused at once. The output pipe exists, so it gets the overwrite question first, which the
// "y" answers.
TEST_F(DialogueTest, ANamedPipeWithNothingAtTheOtherEndIsAskedForAgain) {
  const std::string in = dir_ / "in.afm";
  const std::string out = dir_ / "out.pfm";
  ASSERT_EQ(mkfifo(in.c_str(), 0600), 0);
  ASSERT_EQ(mkfifo(out.c_str(), 0600), 0);
  const auto s = Converse(in + "\n" + afm_ + "\n" + out + "\ny\n" + (dir_ / "ok.pfm") + "\n\n");
  EXPECT_EQ(s.prompts,
            std::string(kAfmPrompt) + "CANNOT OPEN " + in + " FOR READ!\n" + kAfmPrompt +
                kOutputPrompt + out + " exists, overwrite? y/n:   " + "CANNOT OPEN " + out +
                " FOR WRITE!\n" + kOutputPrompt + kOutlinePrompt + kNoOutline);
  EXPECT_GT(suite_test::ReadWholeFile(dir_ / "ok.pfm").size(), 200u);
}

TEST_F(DialogueTest, OutlinesEndingAtTheirBinaryPartOrPastTheirEndAsTheyShould) {
  // The part of type 5 ends the font: the text "never" behind it must not reach the output.
  const std::string ends =
      test::BuildResourceFork({{1, "%!FontType1\r"}, {2, "\x0A\xB0"}, {5, ""}, {1, "never"}});
  // The first four bytes put the data at 0x7000, which is 28672, in a fork of only 300 bytes.
  const std::string past = test::BigEndian32(0x7000) + std::string(296, '\0');
  const struct {
    const char* name;
    std::string fork;
    const char* mode;
    std::string font;
    std::string errors;
  } cases[] = {
      {"binary part to the end, binary",
       ends,
       "b",
       test::BuildPfb({"%!FontType1\r", "\x0A\xB0", ""}),
       ""},
      {"binary part to the end, ascii", ends, "a", "%!FontType1\r0AB0", ""},
      // As every refusal after the first header, that header stays.
      {"data area past the end, binary",
       past,
       "b",
       std::string("\x80\x01\0\0\0\0", 6),
       "ERROR - INVALID FONT FORMAT\n"},
      {"data area past the end, ascii", past, "a", "", "ERROR - INVALID FONT FORMAT\n"},
  };
  for (const auto& c : cases) {
    suite_test::WriteWholeFile(fork_, c.fork);
    const std::string out = dir_ / "font.out";
    // Each row must start without an output, or the mode answer would be taken for the reply to an
    // overwrite question.
    std::filesystem::remove(out);
    const auto s = Converse("\n" + fork_ + "\n" + out + "\n" + c.mode + "\n");
    EXPECT_EQ(s.code, 0) << c.name;
    EXPECT_EQ(s.errors, c.errors) << c.name;
    EXPECT_EQ(suite_test::ReadWholeFile(out), c.font) << c.name;
  }
}

// /dev/zero has neither a line end nor an end of file, so the reader has to give up by itself;
// otherwise this test would never finish.
TEST_F(DialogueTest, AnEndlessAfmIsRefusedAndTheDialogueGoesOn) {
  const std::string pfm = dir_ / "font.pfm";
  const auto s = Converse("/dev/zero\n" + pfm + "\n\n");
  EXPECT_EQ(s.code, 0);
  EXPECT_EQ(s.errors, "ERROR - INVALID AFM FORMAT\n");
  EXPECT_EQ(suite_test::ReadWholeFile(pfm), "");
  EXPECT_EQ(s.prompts, std::string(kAfmPrompt) + kOutputPrompt + kOutlinePrompt + kNoOutline);
}

// Stands outside the test so that the lambda can count it down without a capture.
int allocations_left = 0;

TEST_F(DialogueTest, AllocationFailureEndsWithMallocError) {
  NodeAllocator failing;
  failing.allocate = [](std::size_t size) -> void* {
    // With 2 left, the first two calls get memory and the third finds 0 and gets null, as do all
    // after it.
    if (allocations_left-- <= 0) return nullptr;
    return std::malloc(size);
  };
  allocations_left = 2;
  const std::string pfm = dir_ / "font.pfm";
  const auto s = Converse(afm_ + "\n" + pfm + "\n\n", failing);
  EXPECT_EQ(s.code, 255);
  EXPECT_EQ(s.errors, "Malloc error\n");
  // Unlike a refused metric file, running out of memory ends the dialogue: the outline prompt is
  // never shown.
  EXPECT_EQ(s.prompts, std::string(kAfmPrompt) + kOutputPrompt);
  EXPECT_EQ(suite_test::ReadWholeFile(pfm), "");
}

}  // namespace
}  // namespace fontconv

// The page question: asked only when the page bytes differ in mask 71h,
// answered with one key.
#include <gtest/gtest.h>

#include <cstring>

#include "chapter_builder.h"
#include "fakes.h"
#include "help_text.h"
#include "run.h"
#include "suite_test/temp_folder.h"
#include "transfer/messages.h"

namespace velta {
namespace {

using suite_test::TempFolder;
using testing::Chapter;
using testing::FakeSystem;
using testing::MakeChapter;

// Runs the transfer in this process on real files, once per pair of page bytes, and compares the
// exit code, the console's record and the chapter left behind. A question is due when the two
// bytes, XORed, have a bit in 71h: 21h and 2Fh give 0Eh, which has none; 21h and 20h give 01h,
// which has one.
TEST(PageQuestion, AskedByTheShapeBitsAndAnsweredByOneKey) {
  // After "c" the page is the model's bits in 71h joined with the second's bits in 8Eh. For A1h
  // and 6Eh that is 21h with 0Eh, so 2Fh.
  struct Case {
    const char* model_page;
    const char* second_page;
    const char* keys;
    int code;
    const char* written_page;  // nullptr: the chapter stays as it was
    // One prompt for each key refused, plus one for the key that answers or for the end of input:
    // "qq" gives two refusals and an end, so 3.
    int prompts;               // prompt lines printed; 0 means no question
  } const cases[] = {
      {"21", "21", "", 0, "21", 0},
      {"21", "2F", "", 0, "2F", 0},  // only bits 1 to 3 differ
      {"A1", "21", "", 0, "21", 0},  // only bit 7 differs
      {"21", "20", "b", 0, "20", 1},
      {"21", "20", "c", 0, "21", 1},
      {"6E", "21", "c", 0, "60", 1},  // shape from the model, bits 1 to 3 and 7 from the second
      {"A1", "6E", "c", 0, "2F", 1},
      {"21", "61", "a", 1, nullptr, 1},
      {"21", "20", "ABC\rxb", 0, "20", 6},  // capitals, Enter and others repeat the prompt
      {"21", "20", "", 1, nullptr, 1},      // standard input ended: as "a"
      {"21", "20", "qq", 1, nullptr, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model_page) + " " + c.second_page + " keys " + c.keys);
    TempFolder dir;
    Chapter model = MakeChapter("model", '5', '0', c.model_page);
    const Chapter second = MakeChapter("second", '5', '0', c.second_page);
    // With these two the same in both chapters, the expected bytes below do not depend on which
    // chapter they are taken from.
    model.seventh = second.seventh;
    model.three = second.three;
    dir.Write("model.CHP", model.Bytes());
    dir.Write("ch2.CHP", second.Bytes());
    FakeSystem system(c.keys);
    const int code = velta::Run({dir / "model", dir / "ch2", "/H"}, system);
    EXPECT_EQ(code, c.code);

    std::size_t prompts = 0;
    for (std::size_t at = system.console.printed.find(kPromptText); at != std::string::npos;
         at = system.console.printed.find(kPromptText, at + 1)) {
      ++prompts;
    }
    EXPECT_EQ(prompts, static_cast<std::size_t>(c.prompts));
    // One flush for a question, however many prompts it takes: a flush at each would drop a key
    // typed ahead after a wrong one.
    EXPECT_EQ(system.console.flushes, c.prompts > 0 ? 1 : 0);
    // The key modes end once, after the last key of the question.
    EXPECT_EQ(system.console.keys_ended_at,
              c.prompts > 0 ? std::vector<std::size_t>{system.console.KeysRead()}
                            : std::vector<std::size_t>{});
    // The check of code also leaves out the case with no keys, where taking the last one would
    // index before the string.
    if (c.prompts > 0 && code == 0) {
      // Two line ends follow the echoed answer.
      EXPECT_NE(
          system.console.printed.find(std::string(1, c.keys[std::strlen(c.keys) - 1]) + "\r\n\r\n"),
          std::string::npos);
    }
    if (c.written_page == nullptr) {
      EXPECT_EQ(dir.Read("ch2.CHP"), second.Bytes());
      EXPECT_EQ(dir.Names(), (std::vector<std::string>{"ch2.CHP", "model.CHP"}));
      EXPECT_EQ(system.console.printed.find("Error"), std::string::npos);
    } else {
      // The same pieces come from the model whether or not the question was asked; the answer
      // shows only in page.
      Chapter expected = second;
      expected.page = c.written_page;
      expected.blocks[0] = model.blocks[0];
      expected.blocks[2] = model.blocks[2];
      expected.records[0] = model.records[0];
      EXPECT_EQ(dir.Read("ch2.CHP"), expected.Bytes());
    }
  }
}

TEST(PageQuestion, NamesBothChaptersPageShapes) {
  TempFolder dir;
  // 61h and 90h differ in every bit of 71h, so the question is due.
  dir.Write("model.CHP", MakeChapter("model", '5', '0', "61").Bytes());
  dir.Write("ch2.CHP", MakeChapter("second", '5', '0', "90").Bytes());
  FakeSystem system("a");
  ASSERT_EQ(velta::Run({dir / "model", dir / "ch2", "/H"}, system), 1);
  const std::string expected =
      "\r\n"
      " Problem:  The two files do not have the same page size and/or orientation.\r\n"
      "    The \"model\" file is in landscape orientation on DIN A4-size pages;\r\n"
      "    The second file is in portrait orientation on broadsheet pages;\r\n"
      "    What do you want to do?\r\n"
      "       [a] Quit\r\n"
      "       [b] Transfer the header/footer text only\r\n"
      "       [c] Force the second file to conform to the \"model\" file (= risky)\r\n"
      "\r\n"
      " (Note:  Sometimes the settings in a .CHP file are inconsistent or out of\r\n"
      "         date.  If you think these chapters should already match, select [a],\r\n"
      "         then re-open each chapter in Ventura and Save it again.  That will\r\n"
      "         usually bring the .CHP file data up to date.)\r\n"
      "\r\n"
      "    (Please type a, b, or c) ...a";
  // Comparing the whole output also pins that quitting prints nothing after the echoed a, not even
  // the two line ends that follow b and c.
  EXPECT_EQ(system.console.printed, BannerText() + expected);
}

// Two troubles are set up at once: 21h and 20h differ in bit 0, and the model has no footers for
// /F. The question must be settled first; the error then ends the run with the second chapter
// untouched.
TEST(PageQuestion, AFooterErrorComesAfterTheQuestion) {
  TempFolder dir;
  const Chapter second = MakeChapter("second", 'A', '0', "20");
  dir.Write("model.CHP", MakeChapter("model", '5', '0', "21").Bytes());
  dir.Write("ch2.CHP", second.Bytes());
  FakeSystem system("b");
  ASSERT_EQ(velta::Run({dir / "model", dir / "ch2", "/F"}, system), 1);
  EXPECT_EQ(system.console.KeysRead(), 1u);
  const std::string error =
      "\r\n  Error:  You asked for footer info to be transferred, but the \"model\"\r\n"
      "          chapter doesn't have footers enabled.\r\n";
  EXPECT_TRUE(system.console.printed.ends_with("...b\r\n\r\n" + error)) << system.console.printed;
  EXPECT_EQ(dir.Read("ch2.CHP"), second.Bytes());
  EXPECT_FALSE(dir.Has("ch2.$$$"));
}

}  // namespace
}  // namespace velta

#include "text/shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace stylar {
namespace {

TEST(ShownText, ControlsBecomeQuestionMarksAndEverythingElseStays) {
  const struct {
    std::string text;
    std::string shown;
    std::string quoted;
  } cases[] = {
      {"notes.txt", "notes.txt", "'notes.txt'"},
      {"x\033[2J", "x?[2J", "'x\\x1B[2J'"},
      {"two\nlines\r", "two?lines?", "'two\\x0Alines\\x0D'"},
      {"tab\tdel\x7F", "tab?del?", "'tab\\x09del\\x7F'"},
      // A C1 control in UTF-8 is one character; the letters beside it stay.
      {"a\xC2\x9B"
       "2J",
       "a?2J",
       "'a\\xC2\\x9B2J'"},
      {"\xC2\x80\xC2\x9F", "??", "'\\xC2\\x80\\xC2\\x9F'"},
      // No control: a no-break space, an accent, a byte that is not UTF-8.
      {"\xC2\xA0r\xC3\xA9sum\xC3\xA9\x9B",
       "\xC2\xA0r\xC3\xA9sum\xC3\xA9\x9B",
       "'\xC2\xA0r\xC3\xA9sum\xC3\xA9\x9B'"},
      {"end\xC2", "end\xC2", "'end\xC2'"},  // cut before its second byte
      {std::string("nul\0x", 5), "nul?x", "'nul\\x00x'"},
      {"", "", "''"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShownText(c.text), c.shown) << c.quoted;
    EXPECT_EQ(QuotedWord(c.text), c.quoted);
  }
}

}  // namespace
}  // namespace stylar

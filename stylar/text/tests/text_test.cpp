/*
 * Checks the text functions one by one, mostly with tables of inputs and expected results that a
 * loop runs through. Functions that change their argument get a copy of the table's text, so the
 * failure message can still show the original. The cases gather at the edges: empty texts,
 * positions 0 and past the end, and counts near the 8-bit limit.
 */
#include "text/text.h"

#include <gtest/gtest.h>

namespace stylar {
namespace {

TEST(WordCount, CountsRunsBetweenSpacesOnly) {
  const struct {
    Text text;
    int words;
  } cases[] = {
      {"", 0},
      {"    ", 0},
      {" a  b ", 2},
      {"well-kept garden.", 2},
      {"a -- b", 3},
      {"tab\tis\tno\tseparator", 1},
      {"line\r\nend", 1},
      {"x", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(WordCount(c.text), c.words) << '"' << c.text << '"';
}

TEST(WordCount, LongestTextHas128Words) {
  Text text;
  // 128 times "a " is 256 characters. Dropping the last space leaves 255, the longest text
  // allowed, with a word at every odd position.
  for (int i = 0; i < 128; ++i) text += "a ";
  text.pop_back();
  ASSERT_EQ(text.size(), kTextMax);
  EXPECT_EQ(WordCount(text), 128);
}

TEST(CutLine, CutsAtTheLastSpaceBeforeTheWidth) {
  // In "ab cd efg" with width 6 the spaces stand at 3 and 6. Only those before 6 count, so the cut
  // falls after position 3. With the double space, 66 letters put the spaces at 67 and 68, and
  // both stay in the piece, which is then exactly 68 long.
  const struct {
    Text text;
    uint8_t width;
    Text piece;
    Text rest;
  } cases[] = {
      // No space to cut at: exactly width characters.
      {Text(70, 'x'), 68, Text(68, 'x'), "xx"},
      // A double space at width - 1 and width keeps both spaces.
      {Text(66, 'x') + "  yy", 68, Text(66, 'x') + "  ", "yy"},
      // A single space: the piece ends with it.
      {Text(60, 'x') + " " + Text(10, 'y'), 68, Text(60, 'x') + " ", Text(10, 'y')},
      // Text that fits, including exactly the width.
      {Text(68, 'x'), 68, Text(68, 'x'), ""},
      {"short text", 68, "short text", ""},
      // A space exactly at the width does not count; the last one before it does.
      {"ab cd efg", 6, "ab ", "cd efg"},
      {"abcde fg", 6, "abcde ", "fg"},
      {"abcdef gh", 6, "abcdef", " gh"},
      // Width 0 and 1 and an empty text change nothing.
      {"abc def", 0, "", "abc def"},
      {"abc def", 1, "", "abc def"},
      {"", 68, "", ""},
      // Width 2: only position 1 can hold the space.
      {" bc", 2, " ", "bc"},
      {"abc", 2, "ab", "c"},
  };
  for (const auto& c : cases) {
    // The old content shows that CutLine empties the piece even when it cuts nothing, as with
    // width 0 or 1.
    Text piece = "stale";
    Text text = c.text;
    CutLine(piece, text, c.width);
    EXPECT_EQ(piece, c.piece) << '"' << c.text << "\" width " << int(c.width);
    EXPECT_EQ(text, c.rest) << '"' << c.text << "\" width " << int(c.width);
  }
}

TEST(FindIgnoreCase, FindsFirstWholeMatchFromStart) {
  // The start is inclusive and results count from the beginning of the text: the letter o stands
  // at 5 and 8, so a start of 5 gives 5 and a start of 6 gives 8. The codes of [ and { differ by
  // 32, just like a capital and its small letter, so folding by that bit alone would match them.
  const struct {
    Text text;
    Text pattern;
    uint8_t start;
    int position;
  } cases[] = {
      {"Is it?", "?", 1, 6},
      {"ab", "abc", 1, 0},
      {"Hello World", "WORLD", 1, 7},
      {"Hello World", "o", 6, 8},
      {"Hello World", "o", 5, 5},
      {"Hello World", "d", 11, 11},
      {"Hello World", "ld", 11, 0},  // would run past the end
      {"Hello", "l", 0, 0},
      {"", "a", 1, 0},
      {"abc", "", 1, 0},
      {"abc", "c", 200, 0},
      {"\x82t\xe9", "\x82T\xe9", 1, 1},  // only ASCII letters fold
      {"\x82t\xe9", "\x90T\xe9", 1, 0},
      {"[a]", "{A}", 1, 0},  // punctuation next to letters does not fold
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindIgnoreCase(c.text, c.pattern, c.start), c.position)
        << '"' << c.text << "\" / \"" << c.pattern << "\" from " << int(c.start);
  }
}

TEST(TrimLeft, RemovesLeadingSpacesOnly) {
  const struct {
    Text text;
    Text trimmed;
  } cases[] = {
      {"   ab c ", "ab c "},
      {"    ", ""},
      {"", ""},
      {"\tx", "\tx"},
      {"x", "x"},
  };
  for (const auto& c : cases) {
    Text text = c.text;
    TrimLeft(text);
    EXPECT_EQ(text, c.trimmed) << '"' << c.text << '"';
  }
}

TEST(DeleteCharRange, RemovesCodesBetweenBoundsInEitherOrder) {
  // The literal is split after \x1f and \xff because a hex escape takes in every hex digit that
  // follows, and d and e are hex digits.
  const Text mixed =
      "a\tb\r\nc\x1f"
      "d\x7f\x80\xff"
      "e";
  const struct {
    // The range 0 to 255 matters because an 8-bit counter running up to 255 wraps to 0 and never
    // passes its bound.
    uint8_t low, high;
    Text result;
  } cases[] = {
      {0,
       31,
       "abcd\x7f\x80\xff"
       "e"},
      {31,
       0,
       "abcd\x7f\x80\xff"
       "e"},
      {128,
       255,
       "a\tb\r\nc\x1f"
       "d\x7f"
       "e"},
      {'a',
       'a',
       "\tb\r\nc\x1f"
       "d\x7f\x80\xff"
       "e"},
      {0, 255, ""},
  };
  for (const auto& c : cases) {
    Text text = mixed;
    DeleteCharRange(text, c.low, c.high);
    EXPECT_EQ(text, c.result) << int(c.low) << ".." << int(c.high);
  }
}

TEST(UpperCaseAscii, TouchesOnlyAsciiLetters) {
  // The signs @ and [ stand right beside A and Z in ASCII, ` and { right beside a and z, so a
  // bound that is off by one shows here.
  Text text = "abz AZ {`@[} \x82\xe1 19";
  UpperCaseAscii(text);
  EXPECT_EQ(text, "ABZ AZ {`@[} \x82\xe1 19");
}

TEST(EqualIgnoreCase, SameLengthAndFoldedLetters) {
  EXPECT_TRUE(EqualIgnoreCase("", ""));
  EXPECT_TRUE(EqualIgnoreCase("Read.ME", "rEAD.me"));
  EXPECT_FALSE(EqualIgnoreCase("ab", "abc"));
  EXPECT_FALSE(EqualIgnoreCase("[", "{"));
  EXPECT_FALSE(EqualIgnoreCase("\x82", "\x90"));
}

TEST(SubText, TakesAtMostCountFromIndex) {
  // Index 2 with count 255 adds up to 257, which would wrap to 1 in 8 bits; the expected "bcde"
  // requires an end worked out in a wider type or limited first.
  const struct {
    Text text;
    uint8_t index, count;
    Text result;
  } cases[] = {
      {"abcde", 4, 3, "de"},
      {"abcde", 0, 2, "ab"},
      {"abcde", 1, 5, "abcde"},
      {"abcde", 5, 1, "e"},
      {"abcde", 6, 1, ""},
      {"abcde", 2, 0, ""},
      {"", 1, 1, ""},
      {"abcde", 2, 255, "bcde"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SubText(c.text, c.index, c.count), c.result)
        << '"' << c.text << "\" " << int(c.index) << ',' << int(c.count);
  }
}

TEST(DeleteText, RemovesCountFromIndex) {
  // Unlike SubText, where index 0 still takes the full count, index 0 with count 2 removes only
  // the "a", and with count 1 nothing.
  const struct {
    Text text;
    uint8_t index, count;
    Text result;
  } cases[] = {
      {"abcde", 0, 2, "bcde"},  // index 0 spends one of the count
      {"abcde", 0, 1, "abcde"},
      {"abcde", 2, 2, "ade"},
      {"abcde", 4, 9, "abc"},
      {"abcde", 5, 1, "abcd"},
      {"abcde", 6, 1, "abcde"},
      {"abcde", 3, 0, "abcde"},
      {"", 1, 1, ""},
      {"abcde", 1, 255, ""},
  };
  for (const auto& c : cases) {
    Text text = c.text;
    DeleteText(text, c.index, c.count);
    EXPECT_EQ(text, c.result) << '"' << c.text << "\" " << int(c.index) << ',' << int(c.count);
  }
}

TEST(Fit, DropsWhatDoesNotFit) {
  EXPECT_EQ(Fit("abcdef", 3), "abc");
  EXPECT_EQ(Fit("ab", 3), "ab");
  EXPECT_EQ(Fit("abc", 0), "");
}

}  // namespace
}  // namespace stylar

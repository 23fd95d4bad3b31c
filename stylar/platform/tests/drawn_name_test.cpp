/*
 * Checks how the names in a path are drawn in code page 437 while their bytes are kept. Each name
 * between slashes is decoded as UTF-8 if all of it is valid, and is otherwise shown byte by byte.
 * DrawnName gives the whole drawn text, and DrawnCharacters gives the pieces, each with the
 * original bytes behind it.
 */
#include "platform/drawn_name.h"

#include <gtest/gtest.h>

#include <string>

namespace stylar {
namespace {

TEST(DrawnName, EachNameOfAPathIsDecidedAsAWhole) {
  struct Case {
    const char* name;
    std::string path;
    std::string drawn;
  } cases[] = {
      {"ASCII", "notes/draft.txt", "notes/draft.txt"},
      {"accents", "r\xC3\xA9sum\xC3\xA9.txt", "r\x82sum\x82.txt"},
      {"characters code page 437 lacks", "\xE6\x97\xA5\xE6\x9C\xAC.txt", "\xFE\xFE.txt"},
      {"typographic marks", "l\xE2\x80\x99\xC3\xA9t\xC3\xA9 \xE2\x80\x94 1", "l'\x82t\x82 -- 1"},
      {"a zero-width character",
       "a\xE2\x80\x8B"
       "b",
       "ab"},
      {"not UTF-8 (Latin-1)", "caf\xE9.txt", "caf\xE9.txt"},
      {"a cut sequence", "r\xC3", "r\xC3"},
      {"valid UTF-8 but a stray byte too", "r\xC3\xA9\xE9", "r\xC3\xA9\xE9"},
      {"names of a path each by itself",
       "/home/caf\xE9/\xE6\x97\xA5\xE6\x9C\xAC/a\xC3\xA9/",
       "/home/caf\xE9/\xFE\xFE/a\x82/"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DrawnName(c.path), c.drawn) << c.name;
    std::string bytes;
    // Joining the bytes must give the path back, even where a zero-width character draws nothing.
    for (const DrawnCharacter& character : DrawnCharacters(c.path)) bytes += character.bytes;
    EXPECT_EQ(bytes, c.path) << c.name << ": every byte is kept";
  }
}

TEST(DrawnName, EachCharacterKeepsTheBytesItWasDrawnFrom) {
  const std::vector<DrawnCharacter> characters =
      DrawnCharacters("l\xE2\x80\x99\xC3\xA9/\xE9\xE2\x80\x94");
  // ASSERT stops the test on a wrong count, because the loop below runs to the size of characters
  // and indexes want, which has 8 entries.
  ASSERT_EQ(characters.size(), 8u);
  const DrawnCharacter want[] = {
      {"l", "l"},
      {"'", "\xE2\x80\x99"},
      {"\x82", "\xC3\xA9"},
      {"/", "/"},
      {"\xE9", "\xE9"},  // the second name is not UTF-8: byte by byte
      {"\xE2", "\xE2"},
      {"\x80", "\x80"},
      {"\x94", "\x94"},
  };
  for (std::size_t i = 0; i < characters.size(); ++i) {
    EXPECT_EQ(characters[i].shown, want[i].shown) << i;
    EXPECT_EQ(characters[i].bytes, want[i].bytes) << i;
  }
}

}  // namespace
}  // namespace stylar

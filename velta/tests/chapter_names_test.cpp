/*
 * Checks how a typed chapter name turns into names of files on disk. The first test is string work
 * alone: CompleteName settles the extension and WithExtension swaps it for another. The second
 * puts real files in a scratch folder and lets FindChapter choose between the completed name and
 * one whose extension differs in letter case.
 */
#include "transfer/chapter_names.h"

#include <gtest/gtest.h>

#include "suite_test/temp_folder.h"

namespace velta {
namespace {

// In these rows a last dot with up to three characters after it marks an extension to replace.
// Four characters, as in "chap2.text", belong to the name, so ".CHP" is appended.
TEST(CompleteName, ReplacesTheExtensionOrAppendsOne) {
  struct Case {
    const char* typed;
    const char* completed;
    const char* temporary;
  } const cases[] = {
      {"chap2", "chap2.CHP", "chap2.$$$"},
      {"chap2.chp", "chap2.CHP", "chap2.$$$"},
      {"chap2.c", "chap2.CHP", "chap2.$$$"},
      {"chap2.", "chap2.CHP", "chap2.$$$"},
      {"chap2.text", "chap2.text.CHP", "chap2.text.$$$"},
      {"ab", "ab.CHP", "ab.$$$"},
      {"a.b.c", "a.b.CHP", "a.b.$$$"},
      {"Mixed.Chp", "Mixed.CHP", "Mixed.$$$"},
      {"my chapter", "my chapter.CHP", "my chapter.$$$"},
      // A dot in a directory part is no extension dot.
      {"../ch", "../ch.CHP", "../ch.$$$"},
      {"d.x/c", "d.x/c.CHP", "d.x/c.$$$"},
      {"books.v2/chapter.chp", "books.v2/chapter.CHP", "books.v2/chapter.$$$"},
      {"", ".CHP", ".$$$"},
  };
  for (const Case& c : cases) {
    const ChapterName name = CompleteName(c.typed);
    EXPECT_EQ(name.path, c.completed) << c.typed;
    EXPECT_EQ(WithExtension(name, "$$$"), c.temporary) << c.typed;
  }
}

TEST(FindChapter, FindsTheExtensionInAnyLetterCaseWhenTheCompletedNameIsMissing) {
  suite_test::TempFolder dir;
  dir.Write("low.chp", "x");
  dir.Write("both.CHP", "x");
  dir.Write("both.chp", "x");
  dir.Write("Other.chp", "x");
  PosixFileSystem files;
  struct Case {
    const char* typed;
    const char* found;
  } const cases[] = {
      {"low", "low.chp"},
      {"low.chp", "low.chp"},
      {"low.c", "low.chp"},
      {"both", "both.CHP"},    // the completed name wins when it exists
      {"other", "other.CHP"},  // the name itself keeps its case
      {"missing", "missing.CHP"},
  };
  for (const Case& c : cases) {
    const ChapterName found = FindChapter(files, CompleteName(dir / c.typed));
    EXPECT_EQ(found.path, dir / c.found) << c.typed;
    // The backup name follows the name that was found: "low.chp" loses its last three characters
    // and becomes "low.$HP".
    EXPECT_EQ(WithExtension(found, "$HP"),
              dir / (std::string(c.found).substr(0, std::string(c.found).size() - 3) + "$HP"));
  }
}

}  // namespace
}  // namespace velta

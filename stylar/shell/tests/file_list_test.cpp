/*
 * Checks how the file list is made: which extensions are left out, how names are sorted and what a
 * scan of a real folder collects. The scan tests sort before they compare, because a directory
 * gives its names in no fixed order.
 */
#include "shell/file_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <random>

#include "select_fixture.h"

namespace stylar {
namespace {

// The extension must match as a whole: "x.EXEC" stays although it begins like "exe", and "zip"
// stays because it has no dot.
TEST(HasExcludedExtension, IgnoresCaseAndOnlyLooksAtTheLastDot) {
  struct Case {
    const char* name;
    bool excluded;
  } cases[] = {
      {"PROG.exe", true},
      {"PROG.EXE", true},
      {"a.b.Zip", true},
      {"notes.pas", true},
      {"NOTES.txt", false},
      {"README", false},
      {"zip", false},
      {"data.dat.txt", false},
      {"trailing.", false},
      {"x.EXEC", false},
      {"lzh.LZH", true},
      {"book.wk1", true},
  };
  for (const Case& c : cases) EXPECT_EQ(HasExcludedExtension(c.name), c.excluded) << c.name;
}

// Bytes compare as unsigned, so 0xE9 comes after 'b'; as signed values it would come first.
TEST(SortFileList, ByteOrderWithPrefixesFirst) {
  FileList list = {"b", "AB.TXT", "a", "A.TXT", "Zeta", "A", "\xE9t\xE9", "AB", "ab"};
  SortFileList(list);
  EXPECT_EQ(list, (FileList{"A", "A.TXT", "AB", "AB.TXT", "Zeta", "a", "ab", "b", "\xE9t\xE9"}));
}

TEST(SortFileList, AgreesWithAPlainSortOnManyOrders) {
  for (int n : {1, 2, 3, 17, 512}) {
    FileList list;
    // 1009 is prime, so the numbers are scrambled without repeats: 0, 856, 703 and so on. They are
    // sorted as text.
    for (int i = 0; i < n; ++i) list.push_back(std::to_string((i * 7919) % 1009));
    FileList expected = list;
    std::sort(expected.begin(), expected.end());
    SortFileList(list);
    EXPECT_EQ(list, expected) << n;
    SortFileList(list);  // already sorted
    EXPECT_EQ(list, expected) << n;
  }
  FileList empty;
  SortFileList(empty);
  EXPECT_TRUE(empty.empty());
}

TEST(ScanDirectory, ListsTextFilesAndLeavesOutTheRest) {
  SelectFixture f;
  for (const char* name : {"README", "NOTES.txt", "PROG.exe", "archive.ZIP", "x.Dat", ".hidden"})
    f.Write(name);
  std::filesystem::create_directory(f.dir_ + "/sub.txt");
  FileList list;
  EXPECT_TRUE(ScanDirectory(f.shell_, list));
  SortFileList(list);
  EXPECT_EQ(list, (FileList{"NOTES.txt", "README"}));
  EXPECT_EQ(f.pc_.Bells(), 0);
}

// The names kept must be the lowest 512 of the 600, not the first 512 found, so the files are
// created in shuffled order. Padding to three digits makes byte order agree with number order.
TEST(ScanDirectory, StopsAt512EntriesAndKeepsTheFirstNames) {
  SelectFixture f;
  std::vector<int> order(600);
  std::iota(order.begin(), order.end(), 0);
  std::mt19937 random(5);
  std::shuffle(order.begin(), order.end(), random);
  for (int i : order) {
    char name[16];
    std::snprintf(name, sizeof name, "F%03d.TXT", i);
    f.Write(name);
  }
  FileList list;
  EXPECT_TRUE(ScanDirectory(f.shell_, list));
  ASSERT_EQ(list.size(), 512u);
  SortFileList(list);
  EXPECT_EQ(list.front(), "F000.TXT");
  EXPECT_EQ(list[3], "F003.TXT");
  EXPECT_EQ(list.back(), "F511.TXT");
}

}  // namespace
}  // namespace stylar

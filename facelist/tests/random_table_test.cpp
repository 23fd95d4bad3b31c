// Random and mutated tables: the walk always ends, and writes what a plain
// walk of the lists writes (each list stopped at an entry it met before).
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "run.h"
#include "suite_test/temp_folder.h"
#include "table_builder.h"

namespace facelist::testing {
namespace {

// The walk as the format describes it, one typeface at a time, with sets
// of offsets already met; slow, but plainly right.
std::string PlainWalk(const std::vector<uint8_t>& bytes, std::string_view sample) {
  // Offsets past the end read as 0, just as TableReader gives them, so a link out of the table
  // meets zeros, which end a list.
  auto byte = [&](uint32_t at) -> uint8_t { return at < bytes.size() ? bytes[at] : 0; };
  auto word = [&](uint32_t at) -> uint16_t {
    return static_cast<uint16_t>(byte(at) | byte(at + 1) << 8);
  };
  // Both arrays are indexed by kind. Kinds 3 and 4 share the letters BI and one class, and differ
  // only in the suffix.
  static const char* suffixes[] = {"", " Bold", " Italic", " Bold Italic", " Italic"};
  static const char* letters[] = {"M", "B", "MI", "BI", "BI"};
  // Decided once, from the first record, and applied to all: a first group at 22 + 32 = 54 leaves
  // no room for the 15 further name bytes that start 22 bytes into a record.
  bool continued = word(52) != 22;
  std::string out;
  uint32_t record = 32;
  for (;;) {
    std::string face;
    for (uint32_t i = 0; i < 16 && byte(record + 4 + i) != 0; ++i)
      face += static_cast<char>(byte(record + 4 + i));
    if (continued) {
      for (uint32_t i = 0; i < 15 && byte(record + 22 + i) != 0; ++i)
        face += static_cast<char>(byte(record + 22 + i));
    }
    // The marks last over all groups of one typeface, so a class is written once, with the kind
    // that met it first: code 7 followed by code 6 gives " Italic" and no " Bold Italic".
    bool marked[4] = {};
    std::set<uint32_t> groups_met;
    // insert reports false for an offset already met, which ends a list that links back into
    // itself. The sum is kept in 32 bits, so a group can lie as far out as 65567.
    for (uint32_t group = word(record + 20) + 32u; groups_met.insert(group).second;) {
      std::set<uint32_t> styles_met;
      for (uint32_t entry = word(group + 14) + 32u; styles_met.insert(entry).second;) {
        uint8_t code = byte(entry + 2);
        int kind = code == 1 ? 0 : code == 2 ? 1 : code == 5 ? 2 : code == 6 ? 3 : 4;
        int cls = kind == 4 ? 3 : kind;
        if (!marked[cls]) {
          marked[cls] = true;
          out += face + suffixes[kind] + "\t<F" + std::to_string(word(record + 2)) + letters[kind] +
                 ">" + std::string(sample) + "<F255D>\r\n\r\n";
        }
        if (word(entry) == 0) break;
        entry = word(entry) + 32u;
      }
      // Tested after the group's styles have been walked, so the last group still contributes its
      // classes.
      if (byte(group + 2) == 0xFF || word(group) == 0) break;
      group = word(group) + 32u;
    }
    // Record offsets are compared as signed 16-bit values and must grow, which is what ends this
    // walk. A zero link gives 32, never beyond the current record; a link of 0x7FE0 gives 0x8000,
    // which is negative and ends it too.
    auto here = static_cast<int16_t>(record);
    auto there = static_cast<int16_t>(static_cast<uint16_t>(word(record) + 32));
    if (there <= here) return out;
    record = static_cast<uint32_t>(there);
  }
}

class TableMaker {
 public:
  // One generator serves every draw, so the seed and the order of the calls together fix the
  // tables; an added draw changes all that follow.
  explicit TableMaker(uint32_t seed) : random_(seed) {}

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // Tables of five kinds: noise, noise with the version mark, a soup of
  // links into the table, and built tables mutated or cut.
  std::vector<uint8_t> Make(int kind) {
    switch (kind) {
      case 0: return Noise(false);
      case 1: return Noise(true);
      case 2: return LinkSoup();
      // Kind 3 changes a built table; kind 4 also cuts it short.
      default: return Mutated(kind == 4);
    }
  }

 private:
  std::vector<uint8_t> Noise(bool marked) {
    // About one table in four has at most 60 bytes, so empty tables and ones that end before or
    // inside the first record come up too.
    std::vector<uint8_t> bytes(
        static_cast<std::size_t>(Pick(0, 3) == 0 ? Pick(0, 60) : Pick(0, 3000)));
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(Pick(0, 255));
    if (marked && bytes.size() >= 18) bytes[16] = bytes[17] = 0xFF;
    return bytes;
  }

  std::vector<uint8_t> LinkSoup() {
    std::size_t size = static_cast<std::size_t>(Pick(64, 4000));
    std::vector<uint8_t> bytes(size);
    for (std::size_t i = 0; i + 1 < size; i += 2) {
      // A quarter of the words are small numbers, zero links among them; the rest are links. A
      // pick of 100 is stored as 68 and leads back to offset 100, while a pick below 32 wraps to a
      // large value.
      uint16_t value = Pick(0, 3) == 0
                           ? static_cast<uint16_t>(Pick(0, 7) | (Pick(0, 7) == 0 ? 0xFF00 : 0))
                           : static_cast<uint16_t>(Pick(0, static_cast<int>(size)) - 32);
      bytes[i] = static_cast<uint8_t>(value);
      bytes[i + 1] = static_cast<uint8_t>(value >> 8);
    }
    // The smallest size is 64, so the mark always fits.
    bytes[16] = bytes[17] = 0xFF;
    return bytes;
  }

  std::vector<uint8_t> Mutated(bool cut) {
    TablePlan plan;
    plan.continued_names = Pick(0, 1) == 1;
    int faces = Pick(1, 12);
    for (int f = 0; f < faces; ++f) {
      FacePlan face;
      face.id = static_cast<uint16_t>(Pick(0, 65535));
      // Lengths run from none to the 16 and 15 bytes at which PlainWalk stops reading a name.
      face.name = std::string(static_cast<std::size_t>(Pick(0, 16)), static_cast<char>('A' + f));
      face.continuation = std::string(static_cast<std::size_t>(Pick(0, 15)), 'c');
      int groups = Pick(1, 4);
      for (int g = 0; g < groups; ++g) {
        GroupPlan group;
        int styles = Pick(1, 6);
        // Codes 0 to 7 cover the four named styles, 1, 2, 5 and 6, and unknown ones as well.
        for (int s = 0; s < styles; ++s) group.codes.push_back(static_cast<uint8_t>(Pick(0, 7)));
        face.groups.push_back(group);
      }
      plan.faces.push_back(face);
    }
    BuiltTable table = BuildTable(plan);
    std::size_t size = table.bytes.size();
    int changes = Pick(1, 8);
    for (int i = 0; i < changes; ++i) {
      // Stops at size - 2 so that a word set here stays inside the table.
      uint32_t at = static_cast<uint32_t>(Pick(0, static_cast<int>(size) - 2));
      if (Pick(0, 1) == 0) {
        table.bytes[at] = static_cast<uint8_t>(Pick(0, 255));
      } else {
        // Stored values run from -32 to size + 32, so links lead to any offset in the table and up
        // to 64 bytes past its end.
        table.SetWord(at, static_cast<uint16_t>(Pick(0, static_cast<int>(size) + 64) - 32));
      }
    }
    // Cut last, because the changes above rely on the full size.
    if (cut) table.bytes.resize(static_cast<std::size_t>(Pick(0, static_cast<int>(size))));
    return table.bytes;
  }

  std::mt19937 random_;
};

TEST(RandomTables, RandomTablesEndWithThePlainWalksParagraphs) {
  TableMaker maker(20261223);
  int with_paragraphs = 0;
  for (int i = 0; i < 5000; ++i) {
    // The remainder takes the five kinds in turn, 1000 tables of each.
    std::vector<uint8_t> bytes = maker.Make(i % 5);
    WalkOutcome outcome = WalkTable(bytes, "S");
    ASSERT_EQ(outcome.result, WalkResult::kDone) << "table " << i;
    ASSERT_EQ(outcome.text, PlainWalk(bytes, "S")) << "table " << i;
    // Each record is read once and each list entry once in the whole run.
    ASSERT_LT(outcome.reads, 48 * bytes.size() + 8 * 65568 + 64) << "table " << i;
    if (!outcome.text.empty()) ++with_paragraphs;
  }
  // Most tables past the version test must reach the lists, or the test proves little.
  EXPECT_GT(with_paragraphs, 2500);
}

class RandomTableFiles : public ::testing::Test {
 protected:
  // The test works inside this folder, since the table is named by a bare word and the specimen is
  // created in the current directory.
  suite_test::TempFolder folder_{suite_test::TempFolder::Mode::kEnter};
};

TEST_F(RandomTableFiles, RandomFilesEndInOrder) {
  TableMaker maker(1223);
  for (int i = 0; i < 300; ++i) {
    std::vector<uint8_t> bytes = maker.Make(i % 5);
    folder_.Write("t.WID", Bytes(bytes));
    FakeSystem system;
    // "t" is completed to "t.WID", the file just written. FakeSystem keeps the output text but
    // uses the real file system, so the specimen can be read back from the folder.
    int code = facelist::Run({"t"}, system);
    // Run refuses a table without the mark, or one too short to hold it, so only marked tables
    // have a specimen to compare.
    bool marked = bytes.size() >= 18 && bytes[16] == 0xFF && bytes[17] == 0xFF;
    ASSERT_EQ(code, marked ? 0 : 1) << "table " << i;
    if (marked) {
      ASSERT_EQ(folder_.Read("FACELIST.TXT"), PlainWalk(bytes, "ABCDE abcde 12345"))
          << "table " << i;
    }
  }
}

}  // namespace
}  // namespace facelist::testing

// The walk of font records, groups and style entries, on generated tables.
#include <gtest/gtest.h>

#include "table_builder.h"
#include "table_reader.h"

namespace facelist::testing {
namespace {

// Checks WriteSpecimen from table bytes to finished text. A plan of typefaces is built into bytes,
// in the later tests some links or the length are then changed, and the written paragraphs are
// compared as a single string, so their order counts as well as their content. The parameterised
// cases cover names, font IDs and style classes on tables used just as they were built. The tests
// after them bend the chain of records, the lists of groups and styles, the end of the table, the
// source and the sink.
struct WalkCase {
  const char* what;
  TablePlan plan;
  std::string expected;
  // GoogleTest calls this to print a parameter, so a failing case shows its label and not a dump
  // of the struct's bytes.
  friend void PrintTo(const WalkCase& c, std::ostream* out) { *out << c.what; }
};

// Takes the continuation last so that it can be left out; FacePlan itself holds it before the
// groups.
FacePlan Face(uint16_t id, std::string name, std::vector<GroupPlan> groups,
              std::string continuation = "") {
  return FacePlan{id, std::move(name), std::move(continuation), std::move(groups)};
}

class WalkCases : public ::testing::TestWithParam<WalkCase> {};

TEST_P(WalkCases, WritesTheParagraphs) {
  const WalkCase& c = GetParam();
  WalkOutcome outcome = WalkTable(BuildTable(c.plan).bytes);
  EXPECT_EQ(outcome.result, WalkResult::kDone) << c.what;
  EXPECT_EQ(outcome.text, c.expected) << c.what;
}

// The letters identify a class, and the first code met in it picks the suffix. Codes 3, 6, 0 and
// 255 share BI: 3 then 6 gives " Italic", 6 then 3 gives " Bold Italic", and both give a single
// paragraph. Codes 1, 2, 1, 5, 2 give M, B and MI, as repeats add nothing, and this order runs on
// across groups. A name of 16 bytes fills record offsets 4 to 19 with no closing zero, so the
// length limit must stop it before the group link at 20. The FF mark hides the second group of "E"
// and its code 2.
INSTANTIATE_TEST_SUITE_P(
    Tables, WalkCases,
    ::testing::Values(
        WalkCase{"one style", {false, {Face(7, "Swiss", {{{1}}})}}, Paragraph("Swiss", "", "7M")},
        WalkCase{"classes in first-met order",
                 {false, {Face(2, "Dutch", {{{1, 2, 1, 5, 2}}})}},
                 Paragraph("Dutch", "", "2M") + Paragraph("Dutch", " Bold", "2B") +
                     Paragraph("Dutch", " Italic", "2MI")},
        WalkCase{"code 3 before 6 shares the class",
                 {false, {Face(4, "Cour", {{{3, 6}}})}},
                 Paragraph("Cour", " Italic", "4BI")},
        WalkCase{"code 6 before 3 shares the class",
                 {false, {Face(4, "Cour", {{{6, 3, 0, 255}}})}},
                 Paragraph("Cour", " Bold Italic", "4BI")},
        WalkCase{"font ID 0", {false, {Face(0, "Zero", {{{1}}})}}, Paragraph("Zero", "", "0M")},
        WalkCase{"font ID 65535",
                 {false, {Face(65535, "Top", {{{2}}})}},
                 Paragraph("Top", " Bold", "65535B")},
        WalkCase{"classes across groups",
                 {false, {Face(9, "Helv", {{{2}}, {{2, 1}}, {{5, 1, 6}}})}},
                 Paragraph("Helv", " Bold", "9B") + Paragraph("Helv", "", "9M") +
                     Paragraph("Helv", " Italic", "9MI") +
                     Paragraph("Helv", " Bold Italic", "9BI")},
        WalkCase{"names of 16 bytes end at offset 20",
                 {false, {Face(1, "ABCDEFGHIJKLMNOP", {{{1}}})}},
                 Paragraph("ABCDEFGHIJKLMNOP", "", "1M")},
        // With two groups, the first group's next link stands at record offset 22.
        WalkCase{"no continuation when the first group link is 22",
                 {false, {Face(1, "Times", {{{1}, 0}, {{2}}})}},
                 Paragraph("Times", "", "1M") + Paragraph("Times", " Bold", "1B")},
        WalkCase{"name continuation appended",
                 {true,
                  {Face(3, "ITC Avant Garde", {{{1}}}, " Gothic Demi"),
                   Face(5, "ABCDEFGHIJKLMNOP", {{{5}}}, "123456789012345")}},
                 Paragraph("ITC Avant Garde Gothic Demi", "", "3M") +
                     Paragraph("ABCDEFGHIJKLMNOP123456789012345", " Italic", "5MI")},
        WalkCase{"several typefaces in the chain",
                 {false,
                  {Face(1, "A", {{{1, 2}}}), Face(2, "B", {{{5}}, {{1}}}), Face(3, "C", {{{6}}})}},
                 Paragraph("A", "", "1M") + Paragraph("A", " Bold", "1B") +
                     Paragraph("B", " Italic", "2MI") + Paragraph("B", "", "2M") +
                     Paragraph("C", " Bold Italic", "3BI")},
        WalkCase{"FF end byte ends the typeface despite a next link",
                 {false, {Face(1, "E", {{{1}, 0xFF}, {{2}}}), Face(2, "F", {{{2}}})}},
                 Paragraph("E", "", "1M") + Paragraph("F", " Bold", "2B")}));

TEST(Walk, EmptySampleLeavesTheCodesTogether) {
  TablePlan plan{false, {Face(1, "Swiss", {{{1}}})}};
  // The text is spelled out here instead of built by Paragraph, which pins the raw layout: face,
  // tab, font code, closing code and two line ends, with no space left where the sample would
  // stand.
  EXPECT_EQ(WalkTable(BuildTable(plan).bytes, "").text, "Swiss\t<F1M><F255D>\r\n\r\n");
}

// The chain ends when the next record is not further on, taken as signed 16-bit offsets.
TEST(Walk, ChainEndsWhereTheNextRecordDoesNotClimb) {
  // A record's paragraphs are written before its next link is judged, so "A" appears in all the
  // cases below and a changed link decides just what follows it.
  TablePlan plan{false, {Face(1, "A", {{{1}}}), Face(2, "B", {{{1}}}), Face(3, "C", {{{1}}})}};
  struct Case {
    const char* what;
    int record;      // whose next link is changed
    int32_t target;  // file offset the link points to (computed modulo 65536)
    std::string expected;
  };
  std::string a = Paragraph("A", "", "1M"), b = Paragraph("B", "", "2M"),
              c = Paragraph("C", "", "3M");
  BuiltTable base = BuildTable(plan);
  // A second record that points at itself or back to 32 does not climb, so C is lost. As a signed
  // 16-bit number 32768 is -32768, and 65552 wraps to 16; both lie below 32 and end the walk after
  // A. Jumping from A to C does climb, so it drops B alone.
  std::vector<Case> cases = {
      {"points at itself", 1, static_cast<int32_t>(base.records[1]), a + b},
      {"skips ahead over a record", 0, static_cast<int32_t>(base.records[2]), a + c},
      {"points back to an earlier", 1, 32, a + b},
      {"offset 32768 is negative", 0, 32768, a},
      {"offset wraps below 32", 0, 65536 + 16, a},
  };
  for (const Case& k : cases) {
    BuiltTable table = base;
    // A link holds its target less 32. Thus 32768 is stored as 32736 and 65552 as 65520, and the
    // walk's own addition of 32, cut to 16 bits, gives 32768 and 16.
    table.SetWord(table.records[k.record], static_cast<uint16_t>(k.target - 32));
    EXPECT_EQ(WalkTable(table.bytes).text, k.expected) << k.what;
  }
}

TEST(Walk, RecordsNearTheTopOfThePositiveRange) {
  TablePlan plan{false, {Face(1, "Low", {{{1}}})}};
  BuiltTable table = BuildTable(plan);
  // The 22 bytes lie at 32746 to 32767. The start is still positive as a signed 16-bit offset, so
  // the step from 32 up to it counts as climbing.
  uint32_t high = 32767 - 21;  // a whole record below 32768
  table.SetLink(table.records[0], high);
  table.SetWord(high + 2, 8);
  table.SetByte(high + 4, 'H');
  // The new record borrows the group of "Low" and so gets the regular class without entries of its
  // own. Its next link is not set: a link of 0 means offset 32, which is below 32746 and ends the
  // chain.
  table.SetLink(high + 20, table.groups[0][0]);
  EXPECT_EQ(WalkTable(table.bytes).text, Paragraph("Low", "", "1M") + Paragraph("H", "", "8M"));
}

TEST(Walk, TruncatedTableReadsAsZeros) {
  TablePlan plan{false, {Face(1, "Alpha", {{{1}}}), Face(2, "Beta", {{{2}}})}};
  BuiltTable table = BuildTable(plan);
  struct Case {
    const char* what;
    std::size_t keep;
    std::string expected;
  };
  uint32_t second = table.records[1];
  std::vector<Case> cases = {
      // The cut name ends at "Be" and the group link reads 0, so the first
      // link leads to offset 32: the first record read as a group, whose
      // style entries are that record (its ID 1 as the code) and this one.
      {"cut inside the second name",
       second + 6,
       Paragraph("Alpha", "", "1M") + Paragraph("Be", "", "2M") + Paragraph("Be", " Bold", "2B")},
      // The first code reads 0; the next link leads past the end, to a
      // record of zeros whose lists start at offset 32 again.
      {"cut inside the first style entry",
       table.styles[0][0][0] + 2,
       Paragraph("Alpha", " Italic", "1BI") + Paragraph("", "", "0M") +
           Paragraph("", " Italic", "0BI")},
  };
  for (const Case& c : cases) {
    // The vector is really shortened, not zeroed at its tail, so the walk reads past the end. The
    // kDone expected below shows that this does not count as a failed read.
    std::vector<uint8_t> bytes(table.bytes.begin(), table.bytes.begin() + c.keep);
    WalkOutcome outcome = WalkTable(bytes);
    EXPECT_EQ(outcome.result, WalkResult::kDone) << c.what;
    EXPECT_EQ(outcome.text, c.expected) << c.what;
  }
}

TEST(Walk, LoopsOfGroupsAndStylesEnd) {
  // The end byte 0 leaves a group's next link alone to decide where the list goes on, so changing
  // links is enough to form a loop.
  TablePlan plan{false, {Face(1, "L", {{{1, 1, 2}, 0}, {{1, 1}, 0}, {{5}, 0}})}};
  BuiltTable base = BuildTable(plan);
  const auto& groups = base.groups[0];
  const auto& styles = base.styles[0];
  struct Case {
    const char* what;
    std::vector<std::pair<uint32_t, uint32_t>> links;  // word offset, target offset
    std::string expected;
  };
  std::string m = Paragraph("L", "", "1M"), b = Paragraph("L", " Bold", "1B"),
              i = Paragraph("L", " Italic", "1MI");
  // The expected texts follow from what stays reachable. A first group linked to itself cuts off
  // the third group and with it Italic. In the fourth case both style loops skip code 2 and the
  // second group leads back to the first, so just code 1 is left. In the last case the second list
  // runs 1, 1 and then 1, 2 from the first list, which are classes already met, so the text does
  // not change.
  std::vector<Case> cases = {
      {"the last group links back to the first", {{groups[2], groups[0]}}, m + b + i},
      {"a group links to itself", {{groups[0], groups[0]}}, m + b},
      // The loop skips the code-2 entry, so the walk goes on to the next group.
      {"a style entry links back", {{styles[0][1], styles[0][0]}}, m + i},
      {"style loops inside a group loop",
       {{styles[0][1], styles[0][0]}, {styles[1][1], styles[1][0]}, {groups[1], groups[0]}},
       m},
      {"a style list runs into another group's list", {{styles[1][1], styles[0][1]}}, m + b + i},
  };
  for (const Case& c : cases) {
    BuiltTable table = base;
    for (auto [at, target] : c.links) table.SetLink(at, target);
    WalkOutcome outcome = WalkTable(table.bytes);
    EXPECT_EQ(outcome.result, WalkResult::kDone) << c.what;
    EXPECT_EQ(outcome.text, c.expected) << c.what;
  }
}

// Many typefaces sharing one long list of groups, each with a long looping
// style list: a limit per list would multiply, the walk must not.
TEST(Walk, SharedLoopsCostInProportionToTheTable) {
  BuiltTable table;
  table.bytes.assign(32, 0);
  table.SetWord(16, 0xFFFF);
  // Records of 38 bytes with empty continuations: the first group link is not 22.
  const uint32_t faces = 800, groups = 500, styles = 2000;
  // The 800 records end at 30432, so the last one starts at 30394, below 32768 as the climbing
  // chain requires. The groups end at 38432 and the style entries at 44432, still within reach of
  // a 16-bit link.
  uint32_t group_base = 32 + faces * 38;
  uint32_t style_base = group_base + groups * 16;
  for (uint32_t f = 0; f < faces; ++f) {
    uint32_t record = 32 + f * 38;
    // The last record links back to 32, which does not climb and so ends the chain.
    table.SetLink(record, f + 1 < faces ? record + 38 : 32);
    table.SetWord(record + 2, static_cast<uint16_t>(f));
    table.SetByte(record + 4, 'F');
    table.SetLink(record + 20, group_base);
  }
  for (uint32_t g = 0; g < groups; ++g) {
    uint32_t group = group_base + g * 16;
    table.SetLink(group, group_base + ((g + 1) % groups) * 16);
    // The factor 7 starts the 500 groups at 500 different entries of one style loop, for example
    // group 1 at entry 7 and group 499 at 3493 - 2000 = 1493. Remembering a result for the
    // starting entry alone would still cost 500 rounds of 2000 entries.
    table.SetLink(group + 14, style_base + (g * 7 % styles) * 3);
  }
  for (uint32_t s = 0; s < styles; ++s) {
    uint32_t entry = style_base + s * 3;
    table.SetLink(entry, style_base + ((s + 1) % styles) * 3);
    table.SetByte(entry + 2, 2);
  }
  WalkOutcome outcome = WalkTable(table.bytes);
  EXPECT_EQ(outcome.result, WalkResult::kDone);
  std::string expected;
  for (uint32_t f = 0; f < faces; ++f) expected += Paragraph("F", " Bold", std::to_string(f) + "B");
  EXPECT_EQ(outcome.text, expected);
  // With 44432 bytes the bound is 888640 reads. Following the lists anew for each typeface would
  // visit 800 x 500 x 2000 = 800 million style entries.
  EXPECT_LT(outcome.reads, 20 * table.bytes.size());
}

TEST(Walk, ReadFailureKeepsEarlierTypefaces) {
  TablePlan plan{false, {Face(1, "A", {{{1}}})}};
  BuiltTable table = BuildTable(plan);
  uint32_t far = 5000;  // in the second block of the reader
  table.SetLink(table.records[0], far);
  table.SetByte(far + 4, 'B');
  table.SetLink(far + 20, table.groups[0][0]);
  MemorySource source(table.bytes, 4096);
  TableReader reader(source);
  StringSink sink;
  // A's paragraph goes out before the walk moves on to the record at 5000. WriteSpecimen asks
  // table.Failed() before it builds B's text, so a record that was not fully read leaves no
  // paragraph behind.
  EXPECT_EQ(WriteSpecimen(reader, sink, "S", false), WalkResult::kReadFailed);
  EXPECT_TRUE(reader.Failed());
  EXPECT_EQ(sink.text, Paragraph("A", "", "1M"));
}

TEST(Walk, WriteFailureIsReported) {
  TablePlan plan{false, {Face(1, "A", {{{1}}}), Face(2, "B", {{{2}}})}};
  MemorySource source(BuildTable(plan).bytes);
  TableReader reader(source);
  // The sink gets room for exactly A's paragraph. WriteSpecimen makes one Write per typeface, so
  // the first fits and the second is the one that fails.
  StringSink sink(Paragraph("A", "", "1M").size());
  EXPECT_EQ(WriteSpecimen(reader, sink, "S", false), WalkResult::kWriteFailed);
  EXPECT_EQ(sink.text, Paragraph("A", "", "1M"));
}

}  // namespace
}  // namespace facelist::testing

/*
 * Builds width tables byte by byte from a plan, and walks such bytes in memory with the library's
 * own reader. For each typeface the offsets are settled first and the links between its parts
 * written after, each as the file offset less 32; the font records are chained last, when every
 * record has its place. The offsets stay in the BuiltTable, so a test can find and change a single
 * field. Paragraph spells out the expected text itself instead of calling the walk.
 */
#include "table_builder.h"

#include <algorithm>
#include <cstring>

#include "table_reader.h"

namespace facelist::testing {

namespace {
constexpr uint32_t kGroupSize = 16;
constexpr uint32_t kStyleSize = 4;
}  // namespace

void BuiltTable::SetByte(uint32_t offset, uint8_t value) {
  if (offset >= bytes.size()) bytes.resize(offset + 1, 0);
  bytes[offset] = value;
}

void BuiltTable::SetWord(uint32_t offset, uint16_t value) {
  SetByte(offset, static_cast<uint8_t>(value & 0xFF));
  SetByte(offset + 1, static_cast<uint8_t>(value >> 8));
}

BuiltTable BuildTable(const TablePlan& plan) {
  BuiltTable table;
  table.bytes.assign(32, 0);
  table.SetWord(16, 0xFFFF);
  // The reader tells the two layouts apart by the word at 52, the first group link: a group at 32
  // + 22 = 54 gives link 22, one at 32 + 38 = 70 gives 38. The first typeface needs a group for
  // that; without one the word stays 0 and reads as continued names.
  uint32_t record_size = plan.continued_names ? 38 : 22;
  uint32_t at = 32;
  for (const FacePlan& face : plan.faces) {
    uint32_t record = at;
    table.records.push_back(record);
    table.SetWord(record + 2, face.id);
    for (std::size_t i = 0; i < face.name.size() && i < 16; ++i)
      table.SetByte(record + 4 + i, face.name[i]);
    if (plan.continued_names) {
      for (std::size_t i = 0; i < face.continuation.size() && i < 15; ++i) {
        table.SetByte(record + 22 + i, face.continuation[i]);
      }
    }
    table.bytes.resize(std::max<std::size_t>(table.bytes.size(), record + record_size), 0);
    at = record + record_size;

    auto& group_offsets = table.groups.emplace_back();
    auto& style_offsets = table.styles.emplace_back();
    for (std::size_t g = 0; g < face.groups.size(); ++g)
      group_offsets.push_back(at + static_cast<uint32_t>(g) * kGroupSize);
    at += static_cast<uint32_t>(face.groups.size()) * kGroupSize;
    for (const GroupPlan& group : face.groups) {
      auto& entries = style_offsets.emplace_back();
      for (std::size_t s = 0; s < group.codes.size(); ++s)
        entries.push_back(at + static_cast<uint32_t>(s) * kStyleSize);
      at += static_cast<uint32_t>(group.codes.size()) * kStyleSize;
    }
    table.bytes.resize(std::max<std::size_t>(table.bytes.size(), at), 0);

    if (!group_offsets.empty()) table.SetLink(record + 20, group_offsets[0]);
    for (std::size_t g = 0; g < face.groups.size(); ++g) {
      uint32_t group = group_offsets[g];
      bool last = g + 1 == face.groups.size();
      table.SetWord(group, last ? 0 : static_cast<uint16_t>(group_offsets[g + 1] - 32));
      // A mark set in the plan wins, so FF hex on a middle group can end the list although its
      // next link is set.
      int end_mark = face.groups[g].end_mark >= 0 ? face.groups[g].end_mark : (last ? 0xFF : 0);
      table.SetByte(group + 2, static_cast<uint8_t>(end_mark));
      const auto& entries = style_offsets[g];
      if (!entries.empty()) table.SetLink(group + 14, entries[0]);
      for (std::size_t s = 0; s < entries.size(); ++s) {
        bool last_entry = s + 1 == entries.size();
        table.SetWord(entries[s], last_entry ? 0 : static_cast<uint16_t>(entries[s + 1] - 32));
        table.SetByte(entries[s] + 2, face.groups[g].codes[s]);
      }
    }
  }
  // The last record keeps link 0, which means offset 32 and so never climbs; that ends the walk.
  for (std::size_t f = 0; f + 1 < table.records.size(); ++f)
    table.SetLink(table.records[f], table.records[f + 1]);
  return table;
}

std::string Bytes(const std::vector<uint8_t>& table) {
  return std::string(table.begin(), table.end());
}

// The version word is not checked here, so a table with another version is walked all the same.
WalkOutcome WalkTable(const std::vector<uint8_t>& bytes, std::string_view sample) {
  MemorySource source(bytes);
  TableReader reader(source);
  TableHeader header = ReadTableHeader(reader);
  StringSink sink;
  WalkOutcome outcome;
  outcome.result = WriteSpecimen(reader, sink, sample, header.continued_names);
  outcome.text = sink.text;
  outcome.reads = reader.ReadCount();
  return outcome;
}

std::string Paragraph(std::string_view face, std::string_view suffix, std::string_view code,
                      std::string_view sample) {
  std::string text(face);
  text += suffix;
  text += "\t<F";
  text += code;
  text += ">";
  text += sample;
  text += "<F255D>\r\n\r\n";
  return text;
}

}  // namespace facelist::testing

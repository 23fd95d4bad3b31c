#pragma once
// Builds small width tables from a description of typefaces, and walks
// them in memory as the program does.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "fakes.h"
#include "typeface_walk.h"

namespace facelist::testing {

struct GroupPlan {
  std::vector<uint8_t> codes;  // style codes of the group's entries, in list order
  int end_mark = -1;           // byte at offset 2; -1: FF hex on the last group, 0 on the others
};

struct FacePlan {
  uint16_t id = 1;
  std::string name;          // up to 16 bytes
  std::string continuation;  // up to 15 bytes, written only when the table has continuations
  std::vector<GroupPlan> groups;
};

struct TablePlan {
  bool continued_names = false;
  std::vector<FacePlan> faces;
};

// A table laid out as the publishing program writes it: each font record
// followed by its group records and their style entries.
struct BuiltTable {
  std::vector<uint8_t> bytes;
  std::vector<uint32_t> records;                           // file offset of each font record
  std::vector<std::vector<uint32_t>> groups;               // [face][group]
  std::vector<std::vector<std::vector<uint32_t>>> styles;  // [face][group][entry]

  void SetByte(uint32_t offset, uint8_t value);
  void SetWord(uint32_t offset, uint16_t value);
  // Makes the word at `at` a link to file offset `target`.
  void SetLink(uint32_t at, uint32_t target) { SetWord(at, static_cast<uint16_t>(target - 32)); }
};

BuiltTable BuildTable(const TablePlan& plan);

// The table's bytes as a string, to write to a file.
std::string Bytes(const std::vector<uint8_t>& table);

struct WalkOutcome {
  WalkResult result = WalkResult::kDone;
  std::string text;
  uint64_t reads = 0;  // bytes asked of the table
};

// Reads the header of `bytes` as the program does and walks it into a string.
WalkOutcome WalkTable(const std::vector<uint8_t>& bytes, std::string_view sample = "S");

// The paragraph the program writes for one style.
std::string Paragraph(std::string_view face, std::string_view suffix, std::string_view code,
                      std::string_view sample = "S");

}  // namespace facelist::testing

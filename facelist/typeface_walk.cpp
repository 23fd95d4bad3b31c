#include "typeface_walk.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "list_orders.h"

namespace facelist {

namespace {

constexpr uint32_t kLinkBase = 32;  // a link plus 32 is a file offset
constexpr uint32_t kFirstRecord = 32;

// Appends the bytes from `offset` up to a byte 0, at most `limit` of them.
void AppendName(TableReader& table, uint32_t offset, int limit, std::string& name) {
  for (int i = 0; i < limit; ++i) {
    uint8_t byte = table.Byte(offset + static_cast<uint32_t>(i));
    if (byte == 0) return;
    name.push_back(static_cast<char>(byte));
  }
}

// Appends the specimen paragraph of one style of a typeface.
void AppendParagraph(std::string& text, const std::string& face, uint16_t font_id, StyleKind kind,
                     std::string_view sample) {
  text += face;
  text += SuffixOfKind(kind);
  text += "\t<F";
  text += std::to_string(font_id);
  text += LettersOfKind(kind);
  text += '>';
  text += sample;
  text += "<F255D>\r\n\r\n";
}

}  // namespace

TableHeader ReadTableHeader(TableReader& table) {
  TableHeader header;
  header.known_version = table.Word(16) == 0xFFFF;
  // A first group right behind a record of 22 bytes means records carry no continuation.
  header.continued_names = table.Word(52) != 22;
  return header;
}

WalkResult WriteSpecimen(TableReader& table, ParagraphSink& sink, std::string_view sample,
                         bool continued_names) {
  // Past the end of the table every entry reads as zeros and so has no next
  // link: only the entries that begin inside it need remembering.
  const uint32_t limit = static_cast<uint32_t>(std::min<uint64_t>(table.Size(), kEntryOffsetLimit));
  ListOrders styles(limit);
  ListOrders groups(limit);
  auto style_step = [&table](uint32_t entry) {
    ListStep step;
    uint16_t next = table.Word(entry);
    step.order = StyleOrder::Of(KindOfStyleCode(table.Byte(entry + 2)));
    step.has_next = next != 0;
    step.next = next + kLinkBase;
    return step;
  };
  auto group_step = [&](uint32_t group) {
    ListStep step;
    uint16_t next = table.Word(group);
    uint8_t end_mark = table.Byte(group + 2);
    step.order = styles.OrderFrom(table.Word(group + 14) + kLinkBase, style_step);
    step.has_next = end_mark != 0xFF && next != 0;
    step.next = next + kLinkBase;
    return step;
  };

  std::string face;
  std::string text;
  uint32_t record = kFirstRecord;
  for (;;) {
    uint16_t next = table.Word(record);
    uint16_t font_id = table.Word(record + 2);
    face.clear();
    AppendName(table, record + 4, 16, face);
    if (continued_names) AppendName(table, record + 22, 15, face);
    StyleOrder order = groups.OrderFrom(table.Word(record + 20) + kLinkBase, group_step);
    if (table.Failed()) return WalkResult::kReadFailed;

    text.clear();
    for (int i = 0; i < order.Count(); ++i)
      AppendParagraph(text, face, font_id, order.At(i), sample);
    if (!sink.Write(text)) return WalkResult::kWriteFailed;

    // The chain climbs: a next record at or below this one, as signed 16-bit
    // offsets, ends it. Offsets therefore stay below 32768.
    auto here = static_cast<int16_t>(record);
    auto there = static_cast<int16_t>(static_cast<uint16_t>(next + kLinkBase));
    if (there <= here) return WalkResult::kDone;
    record = static_cast<uint32_t>(there);
  }
}

}  // namespace facelist

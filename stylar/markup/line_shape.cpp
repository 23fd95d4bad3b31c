/*
 * Works out, from the characters of one line alone, which constructs the line could be. The checks
 * don't exclude one another: "---" sets rule_char to '-', table_border and dashes together, and
 * the rules that read the shape settle which counts by the order they test in. ShapeOf needs the
 * whole line; for a line cut into pieces, LongLineShape sets only what the first piece can tell.
 */
#include "markup/line_shape.h"

#include <cstddef>
#include <string_view>

#include "markup/char_classes.h"

namespace stylar::markup {
namespace {

constexpr std::string_view kRuleChars = "=-_*~^#+.:\"'`";
constexpr std::string_view kBorderChars = "+-=|:";

bool OneOf(std::string_view set, uint8_t c) { return set.find(static_cast<char>(c)) != set.npos; }

bool Is(const MarkedText& text, std::string_view exactly) {
  if (text.Size() != exactly.size()) return false;
  for (std::size_t i = 0; i < exactly.size(); ++i) {
    if (text.Char(i) != static_cast<uint8_t>(exactly[i])) return false;
  }
  return true;
}

// How many spaces (tabs not counted) begin the text, up to `most` + 1.
std::size_t LeadingSpaces(const MarkedText& text, std::size_t most) {
  // Stopping at `most` + 1 is enough for the callers to see an indent that is too deep: with 3,
  // ten spaces give 4.
  std::size_t i = 0;
  while (i < text.Size() && i <= most && text.Char(i) == ' ') ++i;
  return i;
}

// Spaces are passed over, so "- - -" is a rule of '-' just as "---" is, while "+--+" mixes
// characters and is only a border.
void ShapeRules(const MarkedText& text, LineShape& shape) {
  uint8_t same = 0;
  int count = 0;
  bool one_char = true;
  bool border = true;
  for (std::size_t i = 0; i < text.Size(); ++i) {
    const uint8_t c = text.Char(i);
    if (IsSpace(c)) continue;
    ++count;
    if (count == 1) same = c;
    one_char = one_char && c == same;
    border = border && OneOf(kBorderChars, c);
  }
  if (count >= 3 && one_char && OneOf(kRuleChars, same)) shape.rule_char = same;
  // An empty line leaves `border` true, so the count has to be tested as well.
  shape.table_border = count >= 3 && border;
}

void ShapeFence(const MarkedText& text, LineShape& shape) {
  std::size_t i = LeadingSpaces(text, 3);
  if (i > 3 || i == text.Size()) return;
  const uint8_t c = text.Char(i);
  if (c != '`' && c != '~') return;
  const std::size_t start = i;
  while (i < text.Size() && text.Char(i) == c) ++i;
  if (i - start < 3) return;
  shape.fence_char = c;
  shape.fence_run = static_cast<int>(i - start);
  while (i < text.Size() && IsSpace(text.Char(i))) ++i;
  // With "```sh" this is false, so such a line can open a fence but not close one.
  shape.fence_run_only = i == text.Size();
}

bool IsHashHeading(const MarkedText& text, std::size_t first) {
  std::size_t i = first;
  while (i < text.Size() && text.Char(i) == '#') ++i;
  const std::size_t hashes = i - first;
  return hashes >= 1 && hashes <= 6 && (i == text.Size() || IsSpace(text.Char(i)));
}

bool IsLinkDefinition(const MarkedText& text) {
  std::size_t i = LeadingSpaces(text, 3);
  if (i > 3 || i == text.Size() || text.Char(i) != '[') return false;
  const std::size_t label = ++i;
  while (i < text.Size() && text.Char(i) != ']') ++i;
  // The second test also stops a line whose ']' is missing, where i is already the size.
  if (i == label || i + 1 >= text.Size() || text.Char(i + 1) != ':') return false;
  for (i += 2; i < text.Size(); ++i) {
    if (!IsSpace(text.Char(i))) return true;
  }
  return false;
}

}  // namespace

LineShape ShapeOf(const MarkedText& text) {
  LineShape shape;
  std::size_t first = 0;
  while (first < text.Size() && IsSpace(text.Char(first))) ++first;
  shape.blank = first == text.Size();
  shape.indented = first > 0;
  ShapeRules(text, shape);
  ShapeFence(text, shape);
  shape.hash_heading = IsHashHeading(text, first);
  // The dots must stand in the first column, and "..." is no directive, as its third character is
  // not a space.
  shape.directive = text.Size() >= 2 && text.Char(0) == '.' && text.Char(1) == '.' &&
                    (text.Size() == 2 || IsSpace(text.Char(2)));
  shape.table_row = first < text.Size() && text.Char(first) == '|';
  shape.link_definition = IsLinkDefinition(text);
  shape.dashes = Is(text, "---");
  shape.dots = Is(text, "...");
  return shape;
}

LineShape LongLineShape(const MarkedText& first_piece) {
  LineShape shape;
  shape.long_line = true;
  shape.indented = !first_piece.Empty() && IsSpace(first_piece.Char(0));
  return shape;
}

}  // namespace stylar::markup

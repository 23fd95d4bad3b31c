#pragma once
// The metrics that the AFM reader gathers and the PFM writer writes out.

#include <array>
#include <cstdint>
#include <string>

#include "code_page.h"
#include "glyph_names.h"
#include "kerning_pairs.h"
#include "node_allocator.h"

namespace fontconv {

inline constexpr int kMetricTextCapacity = 79;
using MetricText = std::array<char, kMetricTextCapacity + 1>;

struct FontBox {
  std::int16_t llx = 0, lly = 0, urx = 0, ury = 0;
};

// What the glyphs of Windows-1252 have, each at its lowest code of the
// page (space at 20h, hyphen at 2Dh): gathered beside the record's own
// widths when the PFM is to follow that code page.
struct PageGlyphs {
  std::array<bool, 256> present{};
  std::array<std::int16_t, 256> widths{};
};

// One record per metric conversion; the start values are those the writer
// uses for keys that the AFM file does not have.
struct FontMetrics {
  explicit FontMetrics(NodeAllocator allocator = {}, CodePage page = CodePage::kAnsiTable)
      : code_page(page), glyph_names(allocator), kerning_pairs(allocator), page_pairs(allocator) {}

  // Which glyphs the reader gathers for the page too; the record's own
  // fields follow the 105-name table whatever it is.
  CodePage code_page;

  // Wider than the 16 bits a PFM field holds, so that a file with very many
  // character lines can neither wrap the count to 0 nor overflow the sum.
  std::int64_t width_sum = 0;
  std::int32_t character_count = 0;
  std::int16_t maximum_width = -32767;
  std::int16_t first_character = 32767;

  MetricText font_name{};
  MetricText family_name{};
  MetricText weight{};
  MetricText encoding_scheme{};
  float italic_angle = 0;
  FontBox font_bbox;
  std::int16_t cap_height = 0, x_height = 0, ascender = 0, descender = 0;
  std::int16_t underline_position = -100;
  std::int16_t underline_thickness = 50;

  // 0 means that no width is stored yet at that code.
  std::array<std::int16_t, 256> widths{};
  GlyphNameList glyph_names;
  KerningPairList kerning_pairs;

  // Gathered only with CodePage::kWindows1252: the page's glyphs that have
  // a character line, and the kerning pairs between them at their codes.
  PageGlyphs page_glyphs;
  KerningPairList page_pairs;

  // For the reason of a refusal: whether any character line came, and the
  // first one that was skipped (its line, from 1; 0 for none) and why.
  bool had_character_line = false;
  std::uint64_t skipped_line = 0;
  std::string skipped_why;
};

}  // namespace fontconv

#pragma once
// The metrics that the AFM reader gathers and the PFM writer writes out.

#include <array>
#include <cstdint>

#include "glyph_names.h"
#include "kerning_pairs.h"
#include "node_allocator.h"

namespace fontconv {

inline constexpr int MetricTextCapacity = 79;
using MetricText = std::array<char, MetricTextCapacity + 1>;

struct FontBox {
  std::int16_t llx = 0, lly = 0, urx = 0, ury = 0;
};

// One record per metric conversion; the start values are those the writer
// uses for keys that the AFM file does not have.
struct FontMetrics {
  explicit FontMetrics(NodeAllocator allocator = {})
      : glyphNames(allocator), kerningPairs(allocator) {}

  // Wider than the 16 bits a PFM field holds, so that a file with very many
  // character lines can neither wrap the count to 0 nor overflow the sum.
  std::int64_t widthSum = 0;
  std::int32_t characterCount = 0;
  std::int16_t maximumWidth = -32767;
  std::int16_t firstCharacter = 32767;

  MetricText fontName{};
  MetricText familyName{};
  MetricText weight{};
  MetricText encodingScheme{};
  float italicAngle = 0;
  FontBox fontBBox;
  std::int16_t capHeight = 0, xHeight = 0, ascender = 0, descender = 0;
  std::int16_t underlinePosition = -100;
  std::int16_t underlineThickness = 50;

  // 0 means that no width is stored yet at that code.
  std::array<std::int16_t, 256> widths{};
  GlyphNameList glyphNames;
  KerningPairList kerningPairs;
};

}  // namespace fontconv

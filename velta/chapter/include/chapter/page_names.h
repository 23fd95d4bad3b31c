// How messages name a chapter's page orientation and size.
#pragma once

#include <cstdint>
#include <string_view>

namespace velta {

// The bits of the page byte that hold orientation (bit 0) and size (4 to 6).
inline constexpr int kPageShapeMask = 0x71;

// "portrait orientation on " or "landscape orientation on ", by bit 0.
std::string_view OrientationText(std::uint8_t page_byte);
// The size name, chosen by the whole high digit (bits 4 to 7).
std::string_view PageSizeText(std::uint8_t page_byte);

}  // namespace velta

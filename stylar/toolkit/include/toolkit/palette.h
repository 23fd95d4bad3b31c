#pragma once
// The sixteen attribute roles every screen takes its colours from, with a
// colour and a monochrome column, and the three frame sets.
#include <array>
#include <cstdint>

namespace stylar {

struct Palette {
  uint8_t TitleAttr;
  uint8_t FrameAttr;
  uint8_t WorkAttr;
  uint8_t AlertFrame;
  uint8_t AlertText;
  uint8_t DialogFrame;
  uint8_t DialogText;
  uint8_t BarAttr;
  uint8_t BarHighlight;
  uint8_t LabelAttr;
  uint8_t SampleAttr;
  uint8_t ListAttr;
  uint8_t ListHighlight;
  uint8_t HelpFrame;
  uint8_t HelpText;
  uint8_t KeyAttr;
};

extern const Palette kColourPalette;
extern const Palette kMonoPalette;

// Top-left, top, top-right, left, right, bottom-left, bottom, bottom-right.
using FrameSet = std::array<uint8_t, 8>;
constexpr FrameSet DoubleFrame = {0xC9, 0xCD, 0xBB, 0xBA, 0xBA, 0xC8, 0xCD, 0xBC};
constexpr FrameSet SingleFrame = {0xDA, 0xC4, 0xBF, 0xB3, 0xB3, 0xC0, 0xC4, 0xD9};
constexpr FrameSet BlockFrame = {0xDB, 0xDF, 0xDB, 0xDB, 0xDB, 0xDB, 0xDC, 0xDB};

}  // namespace stylar

#pragma once
// Frames, shadows and the modal boxes built on the screen layer.
#include <cstdint>
#include <span>

#include "platform/key_codes.h"
#include "toolkit/palette.h"
#include "toolkit/screen.h"

namespace stylar {

// Longest message a box shows; longer ones are cut.
constexpr int kBoxMessageMax = 70;

// Draws the frame only; nothing when height or width is below 2.
void DrawFrame(Screen& s, int row, int col, int height, int width, uint8_t attr,
               const FrameSet& set);
enum class ShadowSide { kRight, kLeft };
// Darkens the footprint shifted one row down and two columns to `side`. Cells
// keep their character and take 08h (07h on a mono screen); a full block
// becomes a full block in 00h.
void DrawShadow(Screen& s, int row, int col, int height, int width, ShadowSide side);
// Error or information box: beeps, discards typed-ahead keys, waits for Esc
// (other keys beep) and restores what it covered. Saves into `buffer`.
void ShowAlert(Screen& s, std::span<uint8_t> buffer, int row, uint8_t frame_attr, uint8_t text_attr,
               const FrameSet& set, const Text& message, bool shadowed);
// A question that one of two or three keys answers, or Esc.
struct Choice {
  int row = 8;  // of the box's top line
  uint8_t frame_attr = 0x07;
  uint8_t text_attr = 0x07;
  int count = 2;  // the keys that answer: 2 or 3
  // Letters, typed in either case; the third only with a count of 3.
  uint8_t key1 = 0, key2 = 0, key3 = 0;
  FrameSet set = DoubleFrame;
  Text message;
  bool shadowed = true;
  // The answer when the keyboard has gone.
  uint8_t if_input_ends = kKeyEsc;
};
// Asks the question in a box, saved into `buffer`, until one of its keys or
// Esc; returns the answer (the upper-case key letter, or 27 for Esc; once the
// keyboard has gone, `if_input_ends`) and restores what it covered. Other
// keys beep.
uint8_t AskChoice(Screen& s, std::span<uint8_t> buffer, const Choice& choice);
// Draws a message box and returns at once; the caller saves and restores.
void ShowNotice(Screen& s, int row, uint8_t frame_attr, uint8_t text_attr, const Text& message,
                const FrameSet& set, bool shadowed);

}  // namespace stylar

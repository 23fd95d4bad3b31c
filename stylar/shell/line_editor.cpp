#include "line_editor.h"

#include <algorithm>

#include "toolkit/toolkit.h"

namespace stylar {

namespace {

constexpr uint8_t kFieldAttr = 0x70;
constexpr uint8_t kShade = 0xB0;

}  // namespace

Text PadLine(int n, uint8_t ch) { return Text(std::clamp(n, 0, kEditMax), static_cast<char>(ch)); }

void EditLine(ShellState& shell, Text& text, int width, int col, int row) {
  Screen& s = shell.screen;
  if (width < 1) width = 1;
  if (static_cast<int>(text.size()) > width) text.resize(width);
  // The text from character `from` (0-based) on, drawn at its cells.
  auto drawFrom = [&](int from) {
    WriteAt(s, row, col + from, kFieldAttr, text.substr(std::min<std::size_t>(from, text.size())));
  };
  // Removes character `at`, draws the rest moved left and shades the cell it freed.
  auto closeUp = [&](int at) {
    text.erase(at, 1);
    drawFrom(at);
    WriteOn(s, kFieldAttr, Text(1, static_cast<char>(kShade)));
  };

  PlaceCursor(s, row, col);
  SetWritePos(s, row, col);
  uint8_t savedAttr = s.textAttr;
  s.textAttr = kFieldAttr;
  FillArea(s, row, col, 1, width, kFieldAttr, kShade);
  WriteAt(s, row, col, kFieldAttr, text);
  WriteOn(s, kFieldAttr, PadLine(width - static_cast<int>(text.size()), kShade));
  int pos = static_cast<int>(text.size());

  for (;;) {
    int length = static_cast<int>(text.size());
    WriteAt(s, row, col + length, kFieldAttr, PadLine(width - 1 - length, kShade));
    PlaceCursor(s, row, col + pos);
    SetWritePos(s, row, col + pos);

    Key key = ReadKey(s);
    if (!key.extended && key.value >= 32 && key.value <= 126) {
      char ch = static_cast<char>(key.value);
      if (pos < width - 1) {
        text.insert(text.begin() + pos, ch);
        if (static_cast<int>(text.size()) > width) text.resize(width);
        drawFrom(pos);
        ++pos;
      } else {
        // The last cell takes the character but the cursor cannot pass it.
        text.resize(std::min(length, width - 1));
        text.push_back(ch);
        WriteAt(s, row, col + width - 1, kFieldAttr, Text(1, ch));
        ErrorBeep(s);
      }
      continue;
    }
    if (!key.extended) {
      switch (key.value) {
        case kKeyBackspace:
          if (pos == 0) {
            ErrorBeep(s);
            break;
          }
          closeUp(--pos);
          break;
        case kKeyEnter:
          shell.LastEditKey = kKeyEnter;
          s.textAttr = savedAttr;
          FillArea(s, row, col + length, 1, width - length, s.textAttr, ' ');
          return;
        case kKeyEsc:
          shell.LastEditKey = kKeyEsc;
          s.textAttr = savedAttr;
          return;
        default: ErrorBeep(s);
      }
      continue;
    }
    switch (key.value) {
      case kScanDel:
        if (pos < length) closeUp(pos);
        break;
      case kScanLeft:
        if (pos > 0)
          --pos;
        else
          ErrorBeep(s);
        break;
      case kScanRight:
        if (pos < length - 1)
          ++pos;
        else
          ErrorBeep(s);
        break;
      case kScanHome: pos = 0; break;
      case kScanEnd: pos = length; break;
      case kScanCtrlEnd:
        text.clear();
        FillArea(s, row, col, 1, width, 0x07, kShade);
        pos = 0;
        break;
      case kScanF1:
        HideCursor(s);
        ShowHelp(shell, 2);
        ShowCursor(s);
        break;
      default: ErrorBeep(s);
    }
  }
}

}  // namespace stylar

#include "shell/line_editor.h"

#include <algorithm>
#include <string>
#include <utility>

#include "shell/help.h"
#include "toolkit/toolkit.h"

namespace stylar {

namespace {

constexpr uint8_t kFieldAttr = 0x70;
constexpr uint8_t kShade = 0xB0;
// Ctrl-End leaves the field in this attribute until the redraw before the
// next key, which repaints all but its last cell.
constexpr uint8_t kClearedAttr = 0x07;

// A printable ASCII key, or a character typed in UTF-8.
bool IsCharacter(const Key& key) {
  return !key.extended && ((key.value >= 32 && key.value <= 126) || !key.typed.empty());
}

// The field of `width` cells at (row, col) and the text edited in it; the
// cursor position counts the characters before the cursor.
class LineEditor {
 public:
  LineEditor(ShellState& shell, EditText& text, int width, int col, int row)
      : shell_(shell), s_(shell.screen), text_(text), width_(width), col_(col), row_(row) {}

  void Run();

 private:
  void Open();
  void ShadeTail();
  int Length() const { return static_cast<int>(text_.shown.size()); }

  // One rule per key; each returns with the field redrawn where it changed.
  void Type(char ch, std::string bytes);
  void Backspace();
  void Delete();
  void Left();
  void Right();
  void Home() { pos_ = 0; }
  void End() { pos_ = Length(); }
  void ClearLine();
  void Help();
  void Finish(uint8_t key);

  // Draws the text from character `from` (0-based) on at its cells.
  void DrawFrom(int from);
  // Removes character `at`, draws the rest moved left and shades the cell it freed.
  void CloseUp(int at);
  // Keeps the first `count` characters, with their bytes.
  void Cut(int count) { CutEditText(text_, static_cast<std::size_t>(count)); }

  ShellState& shell_;
  Screen& s_;
  EditText& text_;
  const int width_;
  const int col_;
  const int row_;
  int pos_ = 0;
  uint8_t saved_attr_ = 0;
};

void LineEditor::Run() {
  Open();
  for (;;) {
    ShadeTail();
    PlaceCursor(s_, row_, col_ + pos_);
    SetWritePos(s_, row_, col_ + pos_);
    const Key key = ReadKey(s_);
    if (IsCharacter(key)) {
      const char ch = static_cast<char>(key.value);
      Type(ch, key.typed.empty() ? std::string(1, ch) : key.typed);
    } else if (!key.extended) {
      switch (key.value) {
        case kKeyBackspace: Backspace(); break;
        case kKeyEnter:
        case kKeyEsc: Finish(key.value); return;
        default: ErrorBeep(s_);
      }
    } else {
      switch (key.value) {
        case kScanDel: Delete(); break;
        case kScanLeft: Left(); break;
        case kScanRight: Right(); break;
        case kScanHome: Home(); break;
        case kScanEnd: End(); break;
        case kScanCtrlEnd: ClearLine(); break;
        case kScanF1: Help(); break;
        default: ErrorBeep(s_);
      }
    }
  }
}

void LineEditor::Open() {
  PlaceCursor(s_, row_, col_);
  SetWritePos(s_, row_, col_);
  saved_attr_ = s_.text_attr;
  s_.text_attr = kFieldAttr;
  FillArea(s_, row_, col_, 1, width_, kFieldAttr, kShade);
  WriteAt(s_, row_, col_, kFieldAttr, text_.shown);
  WriteOn(s_, kFieldAttr, PadLine(width_ - Length(), kShade));
  pos_ = Length();
}

// Before every key: the cells after the text shaded, all but the last.
void LineEditor::ShadeTail() {
  WriteAt(s_, row_, col_ + Length(), kFieldAttr, PadLine(width_ - 1 - Length(), kShade));
}

void LineEditor::Type(char ch, std::string bytes) {
  if (pos_ < width_ - 1) {
    text_.shown.insert(text_.shown.begin() + pos_, ch);
    text_.bytes.insert(text_.bytes.begin() + pos_, std::move(bytes));
    Cut(width_);
    DrawFrom(pos_);
    ++pos_;
    return;
  }
  // The last cell takes the character but the cursor cannot pass it.
  Cut(width_ - 1);
  text_.shown.push_back(ch);
  text_.bytes.push_back(std::move(bytes));
  WriteAt(s_, row_, col_ + width_ - 1, kFieldAttr, Text(1, ch));
  ErrorBeep(s_);
}

void LineEditor::Backspace() {
  if (pos_ == 0) {
    ErrorBeep(s_);
    return;
  }
  CloseUp(--pos_);
}

void LineEditor::Delete() {
  if (pos_ < Length()) CloseUp(pos_);
}

void LineEditor::Left() {
  if (pos_ > 0)
    --pos_;
  else
    ErrorBeep(s_);
}

// Right never moves past the last character; End does.
void LineEditor::Right() {
  if (pos_ < Length() - 1)
    ++pos_;
  else
    ErrorBeep(s_);
}

void LineEditor::ClearLine() {
  Cut(0);
  FillArea(s_, row_, col_, 1, width_, kClearedAttr, kShade);
  pos_ = 0;
}

void LineEditor::Help() {
  HideCursor(s_);
  ShowHelp(shell_, kHelpDirectoryEditor);
  ShowCursor(s_);
}

// Enter also blanks the field after the text in the attribute given back;
// Esc leaves the field as it stands, the edits made so far kept.
void LineEditor::Finish(uint8_t key) {
  shell_.LastEditKey = key;
  s_.text_attr = saved_attr_;
  if (key == kKeyEnter)
    FillArea(s_, row_, col_ + Length(), 1, width_ - Length(), s_.text_attr, ' ');
}

void LineEditor::DrawFrom(int from) {
  WriteAt(s_, row_, col_ + from, kFieldAttr, text_.shown.substr(std::min(from, Length())));
}

void LineEditor::CloseUp(int at) {
  text_.shown.erase(at, 1);
  text_.bytes.erase(text_.bytes.begin() + at);
  DrawFrom(at);
  WriteOn(s_, kFieldAttr, Text(1, static_cast<char>(kShade)));
}

}  // namespace

Text PadLine(int n, uint8_t ch) { return Text(std::clamp(n, 0, kEditMax), static_cast<char>(ch)); }

void EditLine(ShellState& shell, EditText& text, int width, int col, int row) {
  if (width < 1) width = 1;
  for (std::size_t k = text.bytes.size(); k < text.shown.size(); ++k)
    text.bytes.emplace_back(1, text.shown[k]);
  CutEditText(text, static_cast<std::size_t>(width));
  LineEditor(shell, text, width, col, row).Run();
}

void EditLine(ShellState& shell, Text& text, int width, int col, int row) {
  EditText edit = PlainEditText(text);
  EditLine(shell, edit, width, col, row);
  text = edit.shown;
}

}  // namespace stylar

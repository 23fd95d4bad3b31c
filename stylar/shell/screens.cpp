/*
 * Draws the title, main and exit screens at fixed cells, with rows and columns counted from 1.
 * Later drawing covers earlier drawing, so the order of fills, frames and texts matters. Only
 * ShowTitle reads keys, and it reports Esc through QuitRequested. DrawMainScreen takes the
 * highlighted item and the path from the shell's state; ShowStatusLine can redraw the path alone.
 */
#include "shell/screens.h"

#include "platform/drawn_name.h"
#include "shell/help.h"
#include "shell/menu_bar.h"
#include "toolkit/toolkit.h"

namespace stylar {

namespace {

const Text kEnterArrow = "\x11\xC4\xD9";
// The title and the exit screens show the version the build sets.
const Text kVersionLine = Text("Version ") + STYLAR_VERSION;

// The window is set back to the whole screen first, so that the clearing is not confined to a
// smaller one.
void ClearScreen(Screen& s) {
  SetConsoleWindow(s, 1, 1, kScreenRows, kScreenCols);
  ClearWindow(s);
}

void DrawBook(Screen& s) {
  const Palette& p = s.palette;
  // The book covers rows 9 to 23 and columns 14 to 65: the left page has columns 15 to 38, the
  // spine 39 to 41, the right page 42 to 65.
  FillArea(s, 9, 14, 15, 52, 0x77, ' ');
  FillArea(s, 9, 39, 14, 3, p.TitleAttr, 0xDC);
  FillArea(s, 9, 40, 15, 1, p.TitleAttr, 0xDB);
  DrawShadow(s, 9, 14, 15, 52, ShadowSide::kRight);
  DrawFrame(s, 9, 42, 15, 24, p.TitleAttr, SingleFrame);
  DrawFrame(s, 9, 15, 15, 24, p.TitleAttr, SingleFrame);

  auto left = [&](int row, const Text& text) { WriteCentred(s, row, 16, 38, p.TitleAttr, text); };
  auto right = [&](int row, uint8_t attr, const Text& text) {
    WriteCentred(s, row, 42, 66, attr, text);
  };
  left(10, "Stylar");
  right(10, p.TitleAttr, "Stylar");
  FillArea(s, 11, 16, 1, 20, p.TitleAttr, 0xC4);
  FillArea(s, 11, 45, 1, 19, p.TitleAttr, 0xC4);
  left(12, "Evaluates For");
  right(12, p.TitleAttr, "Press");
  left(14, "Reading Ease");
  right(14, p.KeyAttr, "F1");
  left(15, "Human Interest");
  right(15, p.TitleAttr, "For Instructions");
  left(16, "And Negativity");
  right(17, p.TitleAttr, "Or");
  left(18, kVersionLine);
  right(19, p.KeyAttr, "Enter " + kEnterArrow);
  left(20, "From");
  right(20, p.TitleAttr, "To Begin Stylar");
  left(21, "Tarnfield Software");
  left(23, " 1 ");
  right(23, p.TitleAttr, " 2 ");
}

}  // namespace

void ShowTitle(ShellState& shell) {
  Screen& s = shell.screen;
  const Palette& p = s.palette;
  s.text_attr = p.FrameAttr;
  ClearScreen(s);
  DrawFrame(s, 1, 1, 25, 80, p.FrameAttr, DoubleFrame);
  DrawFrame(s, 2, 20, 5, 40, p.TitleAttr, DoubleFrame);
  FillArea(s, 3, 21, 3, 38, p.TitleAttr, ' ');
  DrawShadow(s, 2, 20, 5, 40, ShadowSide::kRight);
  WriteCentred(s, 4, 1, 80, p.TitleAttr, "A Writing Style Evaluator");
  DrawBook(s);

  for (;;) {
    uint8_t value = ReadKeyValue(s);
    if (value == kKeyEnter) break;
    if (value == kKeyEsc) {
      shell.QuitRequested = true;
      break;
    }
    if (value == kScanF1)
      ShowHelp(shell, kHelpFiles);
    else
      ErrorBeep(s);
  }
  s.text_attr = shell.StartAttr;
}

void DrawMainScreen(ShellState& shell) {
  Screen& s = shell.screen;
  const Palette& p = s.palette;
  ClearScreen(s);
  DrawFrame(s, 1, 1, 3, 80, p.BarAttr, SingleFrame);
  FillArea(s, 2, 2, 1, 78, p.BarAttr, ' ');
  // This fill reaches row 25, over the work frame's bottom edge on row 22 and the status box on
  // rows 23 to 25, so those frames must be drawn after it.
  FillArea(s, 5, 2, 21, 78, p.WorkAttr, ' ');
  DrawFrame(s, 4, 1, 19, 80, p.FrameAttr, SingleFrame);
  DrawFrame(s, 23, 1, 3, 80, p.BarAttr, SingleFrame);
  ShowStatusLine(shell);

  for (int i = 0; i < kBarItems; ++i) DrawBarItem(shell, i, p.BarAttr);
  shell.QuitItemColumn = BarItemColumn(3);
  DrawBarItem(shell, shell.MenuIndex, p.BarHighlight);

  WriteAt(s, 6, 15, p.LabelAttr, "Evaluation  :");
  WriteAt(s, 7, 15, p.LabelAttr, "Remarks     :");
  WriteAt(s, 8, 15, p.LabelAttr, "0   10   20   30   40   50   60   70   80   90   100");
  // One cell stands for two points: from 10 on, value n has its mark in column 14 + n / 2, under
  // the first digit of its number. So 10 is in column 19, 50 in 39 and 100 in 64.
  Text ticks = "\xC0\xC1\xC1\xC1\xC5";
  for (int i = 0; i < 8; ++i) ticks += "\xC1\xC1\xC1\xC1\xC5";
  ticks += "\xC1\xC1\xC1\xC1\xD9";
  WriteAt(s, 9, 15, p.LabelAttr, ticks);

  DrawFrame(s, 12, 4, 10, 74, p.FrameAttr, SingleFrame);
  WriteCentred(s, 13, 1, 80, p.WorkAttr, "Comment");
}

void ShowStatusLine(ShellState& shell) {
  Screen& s = shell.screen;
  FillArea(s, 24, 2, 1, 78, s.palette.BarAttr, ' ');
  // The label starts in column 7 and takes 15 cells, so 58 more end in column 79, the last one
  // inside the frame. The cut comes after DrawnName because a name's drawn length can differ from
  // its length in bytes.
  WriteAt(s, 24, 7, s.palette.BarAttr, "Current File : " + Fit(DrawnName(shell.SelectedPath), 58));
}

void ShowVersion(ShellState& shell) {
  Screen& s = shell.screen;
  const Palette& p = s.palette;
  DrawFrame(s, 4, 19, 16, 41, p.HelpText, DoubleFrame);
  FillArea(s, 5, 20, 14, 39, p.HelpFrame, ' ');
  DrawFrame(s, 6, 21, 12, 37, p.FrameAttr, SingleFrame);
  FillArea(s, 7, 22, 10, 35, p.WorkAttr, ' ');
  WriteCentred(s, 8, 1, 78, p.FrameAttr, "Stylar");
  WriteCentred(s, 10, 1, 78, p.WorkAttr, kVersionLine);
  WriteCentred(s, 11, 1, 78, p.WorkAttr, "Tarnfield Software");
}

}  // namespace stylar

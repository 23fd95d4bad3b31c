/*
 * Shows one help page in a framed box over the current screen and waits for Esc. ShowHelp saves
 * the area, draws frame and page, then restores what was there. With the main screen up it also
 * moves the menu bar's highlight to item 2 and puts the former item back at the end.
 */
#include "shell/help.h"

#include "shell/help_pages.h"
#include "shell/menu_bar.h"
#include "toolkit/keys.h"
#include "toolkit/windows.h"

namespace stylar {

namespace {

constexpr int kHelpTop = 6, kHelpLeft = 11;

void DrawPage(Screen& s, int topic) {
  const Palette& p = s.palette;
  HelpPage page = HelpPageFor(topic);
  int row = page.first_row;
  for (const char* line : page.body) WriteAt(s, row++, 16, p.HelpText, line);
  // Legend rows are screen rows, not offsets from the body, so a longer body can run into them.
  for (const HelpKey& key : page.legend) {
    WriteAt(s, key.row, page.key_column, p.HelpFrame, key.key);
    WriteAt(s, key.row, page.explanation_column, p.HelpText, key.explanation);
  }
}

}  // namespace

void ShowHelp(ShellState& shell, int topic) {
  Screen& s = shell.screen;
  const Palette& p = s.palette;
  int remembered = shell.MenuIndex;
  if (shell.MainScreenUp) {
    DrawBarItem(shell, shell.MenuIndex, p.BarAttr);
    shell.MenuIndex = 2;
    DrawBarItem(shell, 2, p.BarHighlight);
  }

  // One row and two columns more than the frame, to take in the shadow.
  SaveArea(s, kHelpTop, kHelpLeft, 16, 62, shell.buffers.help);
  DrawFrame(s, kHelpTop, kHelpLeft, 15, 60, p.HelpFrame, DoubleFrame);
  DrawShadow(s, kHelpTop, kHelpLeft, 15, 60, ShadowSide::kRight);
  FillArea(s, 7, 12, 13, 58, p.HelpFrame, ' ');
  WriteCentred(s, kHelpTop, 11, 71, p.HelpFrame, " \x10 Help \x11 ");
  if (!shell.MainScreenUp) WriteCentred(s, 20, 1, 80, p.HelpFrame, " [Esc To Continue] ");
  DrawPage(s, topic);
  if (shell.MainScreenUp) ShowContinueItem(shell);

  for (;;) {
    uint8_t value = ReadKeyValue(s);
    if (value == kKeyEsc) break;
    // Ctrl-Break is silent too; PgUp and PgDn turn no page: there is one
    // page per topic.
    if (value != kScanCtrlBreak && value != kScanPgUp && value != kScanPgDn) ErrorBeep(s);
  }

  RestoreArea(s, kHelpTop, kHelpLeft, 16, 62, shell.buffers.help);
  if (shell.MainScreenUp) {
    // Help opened from a pull-down leaves the bar unlit and the continue label standing, but
    // MenuIndex is put back either way.
    if (!shell.InPullDown) ShowQuitItem(shell);
    DrawBarItem(shell, 2, p.BarAttr);
    shell.MenuIndex = remembered;
    if (!shell.InPullDown) DrawBarItem(shell, shell.MenuIndex, p.BarHighlight);
  }
}

}  // namespace stylar

#include "toolkit/help.h"

#include <cstdio>

#include "toolkit/help_pages.h"
#include "toolkit/keys.h"
#include "toolkit/menu_bar.h"
#include "toolkit/windows.h"

namespace stylar {

namespace {

constexpr int kHelpTop = 6, kHelpLeft = 11;
constexpr std::size_t kIoMessageMax = 50;

void DrawPage(Screen& s, int topic) {
  const Palette& p = s.palette;
  HelpPage page = HelpPageFor(topic);
  int row = page.firstRow;
  for (const char* line : page.body) WriteAt(s, row++, 16, p.HelpText, line);
  for (const HelpKey& key : page.legend) {
    WriteAt(s, key.row, page.keyColumn, p.HelpFrame, key.key);
    WriteAt(s, key.row, page.explanationColumn, p.HelpText, key.explanation);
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

  SaveArea(s, kHelpTop, kHelpLeft, 16, 62, shell.buffers.help);
  DrawFrame(s, kHelpTop, kHelpLeft, 15, 60, p.HelpFrame, DoubleFrame);
  DrawShadow(s, kHelpTop, kHelpLeft, 15, 60, 'R');
  FillArea(s, 7, 12, 13, 58, p.HelpFrame, ' ');
  WriteCentred(s, kHelpTop, 11, 71, p.HelpFrame, " \x10 Help \x11 ");
  if (!shell.MainScreenUp) WriteCentred(s, 20, 1, 80, p.HelpFrame, " [Esc To Continue] ");
  DrawPage(s, topic);
  if (shell.MainScreenUp) ShowContinueItem(shell);

  for (;;) {
    uint8_t value = ReadKeyValue(s);
    if (value == KeyEsc) break;
    // PgUp and PgDn turn no page: there is one page per topic.
    if (value != 0 && value != KeyPgUp && value != KeyPgDn) ErrorBeep(s);
  }

  RestoreArea(s, kHelpTop, kHelpLeft, 16, 62, shell.buffers.help);
  if (shell.MainScreenUp) {
    if (!shell.InPullDown) ShowQuitItem(shell);
    DrawBarItem(shell, 2, p.BarAttr);
    shell.MenuIndex = remembered;
    if (!shell.InPullDown) DrawBarItem(shell, shell.MenuIndex, p.BarHighlight);
  }
}

Text IoErrorMessage(const ShellState& shell, int code) {
  const Text& F = shell.SelectedName;
  const Text& D = shell.DriveName;
  Text message;
  switch (code) {
    case 2: message = "File " + F + " Not Found!"; break;
    case 3: message = "Invalid Path!"; break;
    case 4: message = "File " + F + " Not Open!"; break;
    case 5: message = "Access denied to File " + F; break;
    case 6: message = F + " is an Invalid File Handle"; break;
    case 8: message = "Out of System Memory!"; break;
    case 12: message = "Invalid File Access Code"; break;
    case 15: message = "Invalid Drive Number!"; break;
    case 18: message = "No files found on current drive or directory!"; break;
    case 22: message = "Assign To Standard Files Not Allowed."; break;
    case 100: message = D + "Drive Disk Read Error!"; break;
    case 101: message = D + "Disk Write Error!"; break;
    case 102: message = "File " + F + " Not Assigned."; break;
    case 103: message = "File " + F + " Not Open."; break;
    case 104: message = "File " + F + " Not Open For Input."; break;
    case 150: message = D + "Drive Disk Is Write Protected!"; break;
    case 152: message = D + "Drive NOT Ready!   Please insert a disk."; break;
    case 156: message = D + "Drive Disk Seek Error!"; break;
    case 157:
    case 162: message = "General Error Reading Disk in Drive " + D + "!"; break;
    case 158: message = D + "Drive Disk Sector Not Found!"; break;
    case 159: message = "Printer OUT of Paper!"; break;
    case 160: message = "Printer/Peripheral Device NOT Ready!"; break;
    case 241: message = shell.PathDir + " Directory Full!"; break;
    case 242: message = "File Size Overflow!"; break;
    default: {
      char number[16];
      std::snprintf(number, sizeof number, "%4d", code);
      message = Text("Unknown DOS Error Number : ") + number;
    }
  }
  if (message.size() > kIoMessageMax) message.resize(kIoMessageMax);
  return message;
}

bool CheckIoResult(ShellState& shell) {
  shell.LastIoError = shell.pc.Io().Take();
  shell.IoErrorShown = shell.LastIoError != 0;
  if (!shell.IoErrorShown) return false;
  Screen& s = shell.screen;
  ShowAlert(s,
            shell.buffers.alert,
            11,
            s.palette.AlertFrame,
            s.palette.AlertText,
            DoubleFrame,
            IoErrorMessage(shell, shell.LastIoError),
            true);
  FlushKeys(s);
  return true;
}

}  // namespace stylar

/*
 * Shows help pages over whatever is on the screen, and turns DOS error codes into alerts. Help
 * saves the area it covers, waits for Esc and puts the area back, lending the menu bar's highlight
 * to the help item meanwhile if the main screen is up. For errors, CheckIoResult takes the result
 * of the last file operation, records it in the shell state and displays the text that
 * IoErrorMessage composes. Help and alerts save the screen in separate buffers.
 */
#include "toolkit/help.h"

#include <cstdio>

#include "platform/dos_codes.h"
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
  // Body lines run down from the page's first row, whereas each legend entry carries its own row
  // and may stand anywhere on the page.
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
  // MenuIndex is 2 while help is open, so the caller's item has to be kept for the way out.
  int remembered = shell.MenuIndex;
  if (shell.MainScreenUp) {
    DrawBarItem(shell, shell.MenuIndex, p.BarAttr);
    shell.MenuIndex = 2;
    DrawBarItem(shell, 2, p.BarHighlight);
  }

  // The frame is 15 by 60; the extra row and two columns hold its shadow. RestoreArea below must
  // name the same rectangle and buffer.
  SaveArea(s, kHelpTop, kHelpLeft, 16, 62, shell.buffers.help);
  DrawFrame(s, kHelpTop, kHelpLeft, 15, 60, p.HelpFrame, DoubleFrame);
  DrawShadow(s, kHelpTop, kHelpLeft, 15, 60, ShadowSide::kRight);
  FillArea(s, 7, 12, 13, 58, p.HelpFrame, ' ');
  WriteCentred(s, kHelpTop, 11, 71, p.HelpFrame, " \x10 Help \x11 ");
  // Row 20 is the bottom edge of the frame (6 + 15 - 1). With the main screen up, the hint goes in
  // the menu bar instead.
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
    // Inside a pull-down the bar keeps its continue item and gets no highlight back, since Esc
    // still returns from the pull-down.
    if (!shell.InPullDown) ShowQuitItem(shell);
    // Item 2 is dimmed before the remembered item is lit: if help was opened from item 2 itself,
    // the reverse order would leave it without its highlight.
    DrawBarItem(shell, 2, p.BarAttr);
    shell.MenuIndex = remembered;
    if (!shell.InPullDown) DrawBarItem(shell, shell.MenuIndex, p.BarHighlight);
  }
}

// File, drive and directory names come from the shell state, so that must still describe the
// operation that failed when this is called.
Text IoErrorMessage(const ShellState& shell, int code) {
  const Text& file = shell.SelectedName;
  const Text& drive = shell.DriveName;
  Text message;
  switch (code) {
    case kDosFileNotFound: message = "File " + file + " Not Found!"; break;
    case kDosPathNotFound: message = "Invalid Path!"; break;
    case kDosTooManyOpenFiles: message = "File " + file + " Not Open!"; break;
    case kDosAccessDenied: message = "Access denied to File " + file; break;
    case kDosInvalidHandle: message = file + " is an Invalid File Handle"; break;
    case kDosOutOfMemory: message = "Out of System Memory!"; break;
    case kDosInvalidAccessCode: message = "Invalid File Access Code"; break;
    case kDosInvalidDrive: message = "Invalid Drive Number!"; break;
    case kDosNoMoreFiles: message = "No files found on current drive or directory!"; break;
    case kDosAssignToStandardFile: message = "Assign To Standard Files Not Allowed."; break;
    case kDosDiskReadError: message = drive + "Drive Disk Read Error!"; break;
    case kDosDiskWriteError: message = drive + "Disk Write Error!"; break;
    case kDosFileNotAssigned: message = "File " + file + " Not Assigned."; break;
    case kDosFileNotOpen: message = "File " + file + " Not Open."; break;
    case kDosFileNotOpenForInput: message = "File " + file + " Not Open For Input."; break;
    case kDosWriteProtected: message = drive + "Drive Disk Is Write Protected!"; break;
    case kDosDriveNotReady: message = drive + "Drive NOT Ready!   Please insert a disk."; break;
    case kDosSeekError: message = drive + "Drive Disk Seek Error!"; break;
    case kDosUnknownMedia:
    case kDosHardwareFailure: message = "General Error Reading Disk in Drive " + drive + "!"; break;
    case kDosSectorNotFound: message = drive + "Drive Disk Sector Not Found!"; break;
    case kDosPrinterOutOfPaper: message = "Printer OUT of Paper!"; break;
    case kDosDeviceNotReady: message = "Printer/Peripheral Device NOT Ready!"; break;
    case kDosDirectoryFull: message = shell.PathDir + " Directory Full!"; break;
    case kDosFileSizeOverflow: message = "File Size Overflow!"; break;
    default: {
      char number[16];
      std::snprintf(number, sizeof number, "%4d", code);
      message = Text("Unknown DOS Error Number : ") + number;
    }
  }
  // Cuts from the end: "Access denied to File " takes 22 characters, which leaves 28 for the name.
  if (message.size() > kIoMessageMax) message.resize(kIoMessageMax);
  return message;
}

// Returns true when there was an error, after the user has seen the alert. Both fields are set on
// every call, so a success also clears the record of an earlier failure.
bool CheckIoResult(ShellState& shell) {
  shell.LastIoError = shell.pc.Io().Take();
  shell.IoErrorShown = shell.LastIoError != kDosOk;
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
  // Drops keys typed ahead, so that they do not act on whatever the caller shows next.
  FlushKeys(s);
  return true;
}

}  // namespace stylar

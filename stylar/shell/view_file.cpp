/*
 * Resets the sample file, saves the screen area it will cover, collects the sample under a title
 * and, if that succeeds, waits for Esc before it puts the screen back.
 */
#include "shell/view_file.h"

#include "platform/drawn_name.h"
#include "shell/check_io_result.h"
#include "shell/collect_sample.h"
#include "shell/help.h"
#include "shell/menu_bar.h"
#include "toolkit/toolkit.h"

namespace stylar {

void ViewFile(ShellState& shell) {
  Screen& s = shell.screen;
  shell.SampleFile.Reset();
  // This return comes before SaveArea, so there is nothing to restore on this path.
  if (CheckIoResult(shell)) return;

  SaveArea(s, 2, 1, 24, 80, shell.buffers.large);
  FillArea(s, 5, 2, 17, 78, s.palette.WorkAttr, ' ');
  WriteAt(s,
          5,
          3,
          s.palette.LabelAttr,
          Fit("Evaluation Sample of " + DrawnName(shell.SelectedPath), 76));

  SampleTally tally;
  if (CollectSample(shell, tally)) {
    ShowContinueItem(shell);
    for (;;) {
      uint8_t value = ReadKeyValue(s);
      if (value == kKeyEsc) break;
      if (value == kScanF1) ShowHelp(shell, kHelpCounting);
      ErrorBeep(s);
    }
  }
  RestoreArea(s, 2, 1, 24, 80, shell.buffers.large);
  ShowQuitItem(shell);
}

}  // namespace stylar

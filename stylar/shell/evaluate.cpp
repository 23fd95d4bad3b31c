/*
 * Runs one evaluation from the selected file to its result on the screen. The file is reset, a
 * notice covers the work area while the engine scans, and the keyboard is polled through a
 * callback that can end the scan. The outcome then leads either to the report or to a single
 * alert, after the covered rows are back.
 */
#include "shell/evaluate.h"

#include "document/evaluate_document.h"
#include "engine/evaluation_texts.h"
#include "platform/drawn_name.h"
#include "shell/check_io_result.h"
#include "shell/evaluation_report.h"
#include "shell/help.h"
#include "text/path_parts.h"
#include "toolkit/keys.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace stylar {

namespace {

constexpr int kBoxRow = 11;
constexpr int kAreaTop = 10;

// One poll of the keyboard for the scan.
KeyPolled PollForScan(Screen& s) {
  // The key is taken once and kept, since a second poll could return a different one.
  const uint8_t key = PollKey(s);
  if (key == kNoKey) return KeyPolled::kNone;
  return key == kKeyEsc ? KeyPolled::kEsc : KeyPolled::kOther;
}

// An alert over rows 10 to 15, which are saved and restored around it.
void ShowEvaluationAlert(ShellState& shell, const Text& message) {
  Screen& s = shell.screen;
  SaveArea(s, kAreaTop, 1, 6, kScreenCols, shell.buffers.notice);
  ShowAlert(s,
            shell.buffers.alert,
            kBoxRow,
            s.palette.AlertFrame,
            s.palette.AlertText,
            SingleFrame,
            message,
            true);
  RestoreArea(s, kAreaTop, 1, 6, kScreenCols, shell.buffers.notice);
}

}  // namespace

void Evaluate(ShellState& shell, EngineState& engine, EvaluationKind kind) {
  if (!shell.FileSelected) {
    ShowEvaluationAlert(shell, "File not selected!");
    return;
  }
  // Each evaluation starts from the beginning of the file; a failure returns here, before any rows
  // are saved.
  shell.SampleFile.Reset();
  if (CheckIoResult(shell)) return;

  Screen& s = shell.screen;
  SaveArea(s, kAreaTop, 1, 7, kScreenCols, shell.buffers.large);
  // ShowEvaluation builds the displayed file name from PathName and PathExt, so the split must
  // come before it.
  SplitPath(shell.SelectedPath, shell.PathDir, shell.PathName, shell.PathExt);
  ShowNotice(s,
             kBoxRow,
             s.palette.DialogFrame,
             static_cast<uint8_t>(s.palette.DialogText + 0x80),
             "Please wait while evaluating " + DrawnName(shell.SelectedName),
             SingleFrame,
             true);

  const SampleOutcome outcome =
      EvaluateDocument(engine, kind, shell.SampleFile, [&s] { return PollForScan(s); });
  // A read that failed ended the scan: its message comes over the notice,
  // before the outcome's.
  CheckIoResult(shell);

  // The restore must precede the report: it rewrites rows 10 to 16, which include the scale bar
  // and the first comment lines.
  RestoreArea(s, kAreaTop, 1, 7, kScreenCols, shell.buffers.large);

  if (outcome == SampleOutcome::kRated) {
    ShowEvaluation(shell, engine, kind);
  } else {
    ShowEvaluationAlert(shell, OutcomeAlert(outcome));
  }
}

}  // namespace stylar

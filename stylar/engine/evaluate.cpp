#include "engine/evaluate.h"

#include "engine/figures.h"
#include "engine/file_scan_input.h"
#include "engine/report.h"
#include "engine/sample_scanner.h"
#include "toolkit/help.h"
#include "toolkit/path_parts.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace stylar {

namespace {

constexpr int kBoxRow = 11;
constexpr int kAreaTop = 10;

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
  shell.SampleFile.Reset();
  if (CheckIoResult(shell)) return;

  ResetCounters(engine);
  SampleCounts& counts = engine.counts;
  counts.Rejected = false;  // kept by ResetCounters; a new scan starts unrejected

  Screen& s = shell.screen;
  SaveArea(s, kAreaTop, 1, 7, kScreenCols, shell.buffers.large);
  SplitPath(shell.SelectedPath, shell.PathDir, shell.PathName, shell.PathExt);
  ShowNotice(s,
             kBoxRow,
             s.palette.DialogFrame,
             static_cast<uint8_t>(s.palette.DialogText + 0x80),
             "Please wait while evaluating " + shell.SelectedName,
             SingleFrame,
             true);

  FileScanInput input(shell);
  SampleScanner(counts, input).Scan(kind);
  // A read that failed while looking ahead for the end ends the data without
  // passing the scanner's checks: its message is still due.
  CheckIoResult(shell);

  RestoreArea(s, kAreaTop, 1, 7, kScreenCols, shell.buffers.large);

  if (counts.Rejected) {
    ShowEvaluationAlert(shell, "No Punctuation or not an ASCII file suitable for evaluation!");
  } else if (counts.Words >= kSampleWords) {
    DeriveFigures(counts, engine.figures);
    RateSample(counts.Syllables, engine.figures);
    ShowEvaluation(shell, engine, kind);
  } else {
    ShowEvaluationAlert(shell, "File sampleless than 100 words!  Cannot Evaluate.");
  }
}

}  // namespace stylar

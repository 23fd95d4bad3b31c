/*
 * Draws a finished evaluation from the engine's records and holds it on the screen until Esc. The
 * old report is blanked first, then name, title, rating, comment and bar are written, and the menu
 * bar changes for the duration of the key loop. The engine is only read.
 */
#include "shell/evaluation_report.h"

#include <algorithm>

#include "engine/evaluation_texts.h"
#include "engine/figures.h"
#include "platform/drawn_name.h"
#include "shell/check_io_result.h"
#include "shell/help.h"
#include "shell/menu_bar.h"
#include "toolkit/keys.h"
#include "toolkit/screen.h"

namespace stylar {

namespace {

constexpr int kFieldColumn = 29;
constexpr int kFieldWidth = 51;
constexpr int kScaleBarRow = 10;
constexpr int kBarColumn = 15;
constexpr int kFirstCommentRow = 14;
constexpr int kCommentRows = 7;
constexpr uint8_t kFullBlock = 0xDB;
constexpr uint8_t kMediumShade = 0xB2;

}  // namespace

// Blanking is needed because a shorter name, rating or comment would leave the tail of the
// previous one visible.
void ClearReport(Screen& s) {
  const uint8_t work = s.palette.WorkAttr;
  FillArea(s, 6, kFieldColumn, 1, kFieldWidth, work, ' ');
  FillArea(s, 7, kFieldColumn, 1, kFieldWidth, work, ' ');
  FillArea(s, kScaleBarRow, 2, 1, 78, work, ' ');
  FillArea(s, kFirstCommentRow, 5, kCommentRows, 72, work, ' ');
}

void ShowEvaluation(ShellState& shell, const EngineState& engine, EvaluationKind kind) {
  Screen& s = shell.screen;
  const Palette& p = s.palette;
  ClearReport(s);

  const KindRating shown = RatingOf(kind, engine.figures);
  // Clamping keeps the bar on its scale: score 0 draws 1 cell, 55 draws 28, and 100 draws 51,
  // ending in column 65.
  const int score = std::clamp(shown.score, 0, 100);
  const int bar_length = score / 2 + 1;

  // A long file name gives way to the title so that both stay in the field.
  const Text title = EvaluationTitle(kind);
  // A title of 20 characters leaves 31 for the name.
  const Text name = Fit(DrawnName(shell.PathName + shell.PathExt), kFieldWidth - title.size());
  WriteAt(s, 6, kFieldColumn, p.WorkAttr, name);
  WriteOn(s, p.LabelAttr, title);

  WriteAt(s, 7, kFieldColumn, p.WorkAttr, shown.rating);
  WriteOn(s, p.WorkAttr, "..." + shown.category);

  const EvaluationComment& comment = engine.comment;
  // Comment lines beyond the seventh are not drawn, so the text stays within rows 14 to 20, which
  // ClearReport blanks.
  const int lines = std::min<int>(comment.CommentLineCount, kCommentRows);
  for (int k = 1; k <= lines; ++k) {
    WriteAt(s, kFirstCommentRow - 1 + k, 7, p.SampleAttr, comment.CommentLines[k - 1]);
  }

  FillArea(s,
           kScaleBarRow,
           kBarColumn,
           1,
           bar_length,
           p.WorkAttr,
           s.MonoScreen ? kMediumShade : kFullBlock);

  ShowContinueItem(shell);
  for (;;) {
    const Key key = ReadKey(s);
    // The extended flag is tested along with the value, because the two kinds of key have separate
    // numbering.
    if (!key.extended && key.value == kKeyEsc) break;
    if (key.extended && key.value == kScanF1) ShowHelp(shell, kHelpCounting);
    ErrorBeep(s);
  }
  ShowQuitItem(shell);
}

}  // namespace stylar

/*
 * Sets up the shell, the engine and the menu actions, then takes the run from the title to the
 * exit screen. Start has to come first, since the title already uses the palette and the StartAttr
 * it sets. Esc on the title skips the menus, but Exit still runs.
 */
#include "shell/run_screen.h"

#include "engine/engine_state.h"
#include "shell/change_directory.h"
#include "shell/evaluate.h"
#include "shell/main_menu.h"
#include "shell/refresh_dir.h"
#include "shell/screens.h"
#include "shell/select_file.h"
#include "shell/view_file.h"
#include "toolkit/toolkit.h"

namespace stylar {

namespace {

void Start(ShellState& shell) {
  Screen& s = shell.screen;
  ChoosePalette(s, DetectDisplay(s));
  shell.SelectedName.clear();
  shell.LastEditKey = 0;
  RefreshDir(shell);
  HideCursor(s);
  // Taken before the title changes the attribute; ShowTitle and Exit give it back.
  shell.StartAttr = s.text_attr;
  shell.MainScreenUp = false;
  shell.QuitRequested = false;
}

void Exit(ShellState& shell) {
  Screen& s = shell.screen;
  if (shell.SampleFile.IsOpen()) shell.SampleFile.Close();
  s.text_attr = shell.StartAttr;
  SetConsoleWindow(s, 1, 1, kScreenRows, kScreenCols);
  ClearWindow(s);
  ShowVersion(shell);
  FlushKeys(s);
  // Row 21 lies below the version box, which ends on row 19.
  SetOutputPos(s, 21, 1);
  SetCursorShape(s, s.startup_shape);
  ShowCursor(s);
}

}  // namespace

int RunScreen(Pc& pc, FileSystem& files) {
  ShellState shell(pc, files);
  EngineState engine;
  MenuActions actions;
  actions.reset_counters = [&] { ResetCounters(engine); };
  actions.change_directory = ChangeDirectory;
  actions.select_file = SelectFile;
  actions.view_file = ViewFile;
  // The pull-down's entry number becomes the EvaluationKind unchanged, so both must keep the same
  // order.
  actions.evaluate = [&](ShellState& state, int kind) {
    Evaluate(state, engine, static_cast<EvaluationKind>(kind));
  };

  Start(shell);
  ShowTitle(shell);
  if (!shell.QuitRequested) {
    shell.MainScreenUp = true;
    shell.MenuIndex = 0;
    shell.FileSelected = false;
    shell.InPullDown = false;
    DrawMainScreen(shell);
    while (!shell.QuitRequested) MainMenu(shell, actions);
  }
  Exit(shell);
  return 0;
}

}  // namespace stylar

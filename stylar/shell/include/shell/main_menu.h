#pragma once
// The menu bar, its two pull-downs and the quit question.
#include <functional>

#include "shell/shell_state.h"

namespace stylar {

// What the menus start; RunScreen binds the real dialogs and the engine.
struct MenuActions {
  std::function<void()> reset_counters;
  std::function<void(ShellState&)> change_directory;
  std::function<void(ShellState&)> select_file;
  std::function<void(ShellState&)> view_file;
  std::function<void(ShellState&, int kind)> evaluate;  // kind 0..2, the item chosen
};

// One pass of the menu bar: reads keys until Enter starts an item, or until
// a confirmed quit sets QuitRequested. Keys that mean nothing here beep.
void MainMenu(ShellState& shell, const MenuActions& actions);
// Runs pull-down `kind` (0 file, 1 evaluation) until Esc; it stays open
// after every action. Any other kind does nothing.
void PullDown(ShellState& shell, const MenuActions& actions, int kind);
void DrawPullDown(ShellState& shell, int kind);
// Asks "Do you want to quit Stylar?"; Y sets QuitRequested, N or Esc brings
// back the highlighted item.
void ConfirmQuit(ShellState& shell);

}  // namespace stylar

/*
 * Runs the menu bar and the two menus that drop from it. MainMenu reads keys until an item is
 * entered, carries that item out and returns, so its caller has to call it again until
 * QuitRequested is set. A pull-down stays open across its actions: PullDown hides the box, runs
 * the entry and draws the box again, and only Esc leaves it. MenuIndex and PullIndex in the shell
 * name the highlighted items, and the drawing follows them.
 */
#include "shell/main_menu.h"

#include "shell/evaluation_report.h"
#include "shell/help.h"
#include "shell/menu_bar.h"
#include "toolkit/toolkit.h"

namespace stylar {

namespace {

struct PullDownLayout {
  int col, width;
  const char* items[3];
};

// Indexed by the bar item, 0 or 1. Each text is padded to width - 2 characters (18 in the first
// menu, 16 in the second), so that the highlight covers the whole inner row.
constexpr PullDownLayout kPullDowns[2] = {
    {6, 20, {" CHANGE DIRECTORY ", " SELECT FILE      ", " VIEW FILE        "}},
    {21, 18, {" READING EASE   ", " HUMAN INTEREST ", " NEGATIVITY     "}},
};

void DrawPullItem(ShellState& shell, int kind, int index, uint8_t attr) {
  const PullDownLayout& menu = kPullDowns[kind];
  WriteAt(shell.screen, 5 + index, menu.col + 1, attr, menu.items[index]);
}

// The old item is drawn plain while MenuIndex still names it. When `to` is the current item, it
// ends highlighted.
void MoveBarHighlight(ShellState& shell, int to) {
  const Palette& p = shell.screen.palette;
  DrawBarItem(shell, shell.MenuIndex, p.BarAttr);
  shell.MenuIndex = to;
  DrawBarItem(shell, shell.MenuIndex, p.BarHighlight);
}

void MovePullHighlight(ShellState& shell, int kind, int to) {
  const Palette& p = shell.screen.palette;
  DrawPullItem(shell, kind, shell.PullIndex, p.BarAttr);
  shell.PullIndex = to;
  DrawPullItem(shell, kind, shell.PullIndex, p.BarHighlight);
}

// An action left unset is skipped. For the second menu PullIndex itself is passed on as the kind,
// so the order of its entries carries meaning.
void RunPullItem(ShellState& shell, const MenuActions& actions, int kind) {
  if (kind == 1) {
    if (actions.evaluate) actions.evaluate(shell, shell.PullIndex);
    ClearReport(shell.screen);
    return;
  }
  // Must keep the order of the entries in kPullDowns[0].
  const std::function<void(ShellState&)>* action[3] = {
      &actions.change_directory, &actions.select_file, &actions.view_file};
  if (*action[shell.PullIndex]) (*action[shell.PullIndex])(shell);
}

}  // namespace

void DrawPullDown(ShellState& shell, int kind) {
  if (kind < 0 || kind > 1) return;
  Screen& s = shell.screen;
  const Palette& p = s.palette;
  const PullDownLayout& menu = kPullDowns[kind];
  DrawFrame(s, 4, menu.col, 5, menu.width, p.BarAttr, SingleFrame);
  DrawShadow(s, 4, menu.col, 5, menu.width, ShadowSide::kRight);
  FillArea(s, 5, menu.col + 1, 3, menu.width - 2, p.BarAttr, ' ');
  for (int i = 0; i < 3; ++i)
    DrawPullItem(shell, kind, i, i == shell.PullIndex ? p.BarHighlight : p.BarAttr);
}

void PullDown(ShellState& shell, const MenuActions& actions, int kind) {
  if (kind < 0 || kind > 1) return;
  Screen& s = shell.screen;
  shell.InPullDown = true;
  shell.PullIndex = 0;
  ShowContinueItem(shell);
  // Saved once, before the box is drawn on rows 4 to 8: each restore brings rows 2 to 9 back as
  // they stood here.
  SaveArea(s, 2, 1, 8, 80, shell.buffers.pull_down);
  for (;;) {
    DrawBarItem(shell, shell.MenuIndex, s.palette.BarAttr);
    DrawPullDown(shell, kind);
    for (;;) {
      uint8_t value = ReadKeyValue(s);
      if (value == kKeyEnter) break;
      switch (value) {
        case kKeyEsc:
          shell.InPullDown = false;
          shell.MenuIndex = kind;
          RestoreArea(s, 2, 1, 8, 80, shell.buffers.pull_down);
          ShowQuitItem(shell);
          return;
        case kScanF1: ShowHelp(shell, kHelpMenus); break;
        case kScanUp:
          MovePullHighlight(shell, kind, shell.PullIndex == 0 ? 2 : shell.PullIndex - 1);
          break;
        case kScanDown:
          MovePullHighlight(shell, kind, shell.PullIndex == 2 ? 0 : shell.PullIndex + 1);
          break;
        default: ErrorBeep(s);
      }
    }
    // The box goes away before the action runs, so that the action finds the work area uncovered;
    // the outer loop then draws it again.
    RestoreArea(s, 2, 1, 8, 80, shell.buffers.pull_down);
    RunPullItem(shell, actions, kind);
    ShowContinueItem(shell);
  }
}

void ConfirmQuit(ShellState& shell) {
  Screen& s = shell.screen;
  const Palette& p = s.palette;
  // Kept for a refusal: Esc on item 1 moves the highlight to item 3, and an answer other than Y
  // returns it to 1.
  int remembered = shell.MenuIndex;
  MoveBarHighlight(shell, 3);
  ConsoleBell(s);
  Choice quit;
  quit.row = 8;
  quit.frame_attr = p.DialogFrame;
  quit.text_attr = p.DialogText;
  quit.key1 = 'Y';
  quit.key2 = 'N';
  quit.set = DoubleFrame;
  quit.message = "Do you want to quit Stylar?";
  quit.shadowed = true;
  // With the keyboard gone nobody can answer: the program ends as quit.
  quit.if_input_ends = 'Y';
  const uint8_t answer = AskChoice(s, shell.buffers.alert, quit);
  if (answer == 'Y') {
    shell.QuitRequested = true;
    return;
  }
  MoveBarHighlight(shell, remembered);
  shell.QuitRequested = false;
}

void MainMenu(ShellState& shell, const MenuActions& actions) {
  Screen& s = shell.screen;
  if (actions.reset_counters) actions.reset_counters();
  for (;;) {
    uint8_t value = ReadKeyValue(s);
    // Down acts as Enter only on items 0 and 1, the ones with a pull-down.
    if (value == kScanDown && shell.MenuIndex <= 1) value = kKeyEnter;
    if (value == kKeyEnter) break;
    switch (value) {
      case kKeyEsc:
        ConfirmQuit(shell);
        if (shell.QuitRequested) return;
        break;
      case kScanF1: ShowHelp(shell, kHelpMenus); break;
      case kScanRight:
        MoveBarHighlight(shell, shell.MenuIndex == 3 ? 0 : shell.MenuIndex + 1);
        break;
      case kScanLeft:
        MoveBarHighlight(shell, shell.MenuIndex == 0 ? 3 : shell.MenuIndex - 1);
        break;
      default: ErrorBeep(s);  // Down on items 2 and 3 too
    }
  }
  switch (shell.MenuIndex) {
    case 0: PullDown(shell, actions, 0); break;
    case 1: PullDown(shell, actions, 1); break;
    case 2: ShowHelp(shell, kHelpMenus); break;
    default: ConfirmQuit(shell); break;
  }
}

}  // namespace stylar

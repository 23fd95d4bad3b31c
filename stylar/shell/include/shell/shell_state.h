#pragma once
// The shell's state for the whole run: the screen, the pop-ups' save
// buffers, the current directory, the chosen document and its open file,
// and the menu positions the help window and the report look at.
#include <array>
#include <cstdint>

#include "platform/file_system.h"
#include "platform/pc.h"
#include "platform/text_file.h"
#include "text/text.h"
#include "toolkit/screen.h"

namespace stylar {

// One fixed area per group of pop-ups that are never open together; a pop-up
// never saves more than its area holds.
struct SaveBuffers {
  std::array<uint8_t, 1700> notice{};  // search notice, directory dialog, under Evaluate's alerts
  std::array<uint8_t, 2500> help{};    // the help window
  std::array<uint8_t, 4000> large{};   // file list, viewer, under Evaluate's notice
  std::array<uint8_t, 1500> pull_down{};  // the pull-down menus
  std::array<uint8_t, 2250> alert{};      // ShowAlert and AskChoice
};

// Column of the fourth menu-bar item.
constexpr int kQuitItemColumn = 52;

struct ShellState {
  // The state of a run on `machine` with `file_system`, which outlive it.
  ShellState(Pc& machine, FileSystem& file_system)
      : pc(machine), files(file_system), screen(machine), SampleFile(machine.Io(), file_system) {}

  Pc& pc;
  FileSystem& files;
  Screen screen;
  SaveBuffers buffers;

  // Paths use "/" and are kept whole; screen fields cut them where drawn.
  Text CurrentDir;                  // ends in "/" after RefreshDir
  Text DriveName;                   // drive letter and colon, empty when the path has none
  Text SelectedPath;                // the chosen document, or CurrentDir + "*.*"
  Text SelectedName;                // its name and extension, "*.*" after RefreshDir
  Text PathDir, PathName, PathExt;  // the path split last
  bool FileSelected = false;
  TextFile SampleFile;

  int MenuIndex = 0;  // 0..3
  int PullIndex = 0;  // 0..2
  int QuitItemColumn = kQuitItemColumn;
  bool MainScreenUp = false;
  bool InPullDown = false;
  bool QuitRequested = false;
  uint8_t StartAttr = 0x07;
  uint8_t LastEditKey = 0;

  int LastIoError = 0;
  bool IoErrorShown = false;
};

}  // namespace stylar

#pragma once
// A shell on the headless console over a fresh directory of files, as the
// file list finds it from the main screen's pull-down.
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "scripted_console.h"
#include "toolkit/toolkit.h"

namespace stylar {

class SelectFixture {
 public:
  SelectFixture() : shell(pc) {
    std::string templ = (std::filesystem::temp_directory_path() / "stylar-select-XXXXXX").string();
    dir = ::mkdtemp(templ.data()) ? templ : std::string();
    DetectDisplay(shell.screen);
    ChoosePalette(shell.screen, pc.DisplayCode());
    shell.CurrentDir = dir + "/";
    shell.SelectedName = "*.*";
    shell.SelectedPath = shell.CurrentDir + "*.*";
    shell.MainScreenUp = true;
    shell.InPullDown = true;
    // A recognisable background, to see that the list restores it.
    pc.ClearScreen({'.', 0x1E});
  }
  ~SelectFixture() {
    EXPECT_EQ(pc.Overruns(), 0) << "the program read more keys than the script has";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::string Write(const std::string& name, const std::string& bytes = "Some words.\r\n") {
    std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // Files F000.TXT, F001.TXT, ... (sorted in that order).
  void WriteNumbered(int count) {
    for (int i = 0; i < count; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "F%03d.TXT", i);
      Write(name);
    }
  }

  ScriptedConsole pc;
  ShellState shell;
  std::string dir;
};

}  // namespace stylar

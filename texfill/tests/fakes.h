#pragma once
// Stand-ins for the console, the file system, the random choice, the clock
// and the whole system, so that a run can be scripted and its screen, files
// and messages read back. Shared by the tests and the fuzz targets.
#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "block_chooser.h"
#include "clock.h"
#include "console.h"
#include "file_system.h"
#include "system.h"

namespace texfill {

// An 80 x 25 screen that echoes each typed line where it is typed and then
// goes to the next row, as a terminal does.
class ScreenConsole : public Console {
 public:
  explicit ScreenConsole(std::vector<std::string> typed = {});

  void ClearScreen() override;
  void MoveTo(int row, int col) override;
  void ClearToEndOfLine() override;
  void Write(std::string_view text) override;
  void ShowProgress(int row, int col, std::string_view text) override;
  // Records the question, then gives the next typed line, or nothing once
  // they are used up.
  std::optional<std::string> ReadLine() override;
  void Flush() override {}
  void Finish() override {}

  // Row r (1 to 25) without its trailing blanks.
  std::string Row(int r) const;
  // The rows that hold anything, as "row: text" lines.
  std::string Dump() const;
  bool InputLeft() const { return !typed_.empty(); }

  int clears = 0;
  std::vector<std::string> progress;              // every total shown, in order
  std::vector<std::string> screens_at_questions;  // Dump() at each ReadLine
  std::vector<std::string> prompts;               // the last Write before each ReadLine
  int reads_after_end = 0;                        // ReadLine calls once the lines ran out
  std::function<void()> before_read;              // called at each ReadLine, when set

 private:
  void Put(std::string_view text);  // onto the screen at the cursor
  void Blank();

  std::deque<std::string> typed_;
  std::array<std::string, 25> rows_;
  int row_ = 1;
  int col_ = 1;
  std::string last_written_;
  bool ended_ = false;
};

// Files kept in memory; standard output is the file named kStandardOutput.
// Creating can be made to fail, and so can writing once a number of bytes
// has gone into a file, and closing.
class MemoryFiles : public FileSystem {
 public:
  static constexpr const char* kStandardOutput = "<standard output>";

  OpenedFile Create(const std::string& name, NoReader no_reader) override;
  OpenedFile OpenStandardOutput() override;

  std::map<std::string, std::string> contents;
  std::vector<std::string> created;
  std::vector<NoReader> no_readers;
  int create_error = 0;
  int write_error = 0;  // fails writes once fail_after bytes are in
  size_t fail_after = 0;
  int close_error = 0;
  int closes = 0;
};

// The real file system, failing chosen calls on cue: creating, a write once
// fail_after bytes have gone into a file (the bytes before it are written,
// as a disk that fills up takes them), and closing. The real file is still
// closed when its close is made to fail.
class FaultyFileSystem : public FileSystem {
 public:
  OpenedFile Create(const std::string& name, NoReader no_reader) override;
  OpenedFile OpenStandardOutput() override;

  int create_error = 0;
  int write_error = 0;
  size_t fail_after = 0;
  int close_error = 0;

 private:
  OpenedFile Faulty(OpenedFile opened);

  PosixFileSystem real_;
};

// Blocks in a fixed order, repeated.
class ScriptedChooser : public BlockChooser {
 public:
  explicit ScriptedChooser(std::vector<int> blocks) : blocks_(std::move(blocks)) {}
  int NextBlock() override {
    ++draws;
    return blocks_[(draws - 1) % blocks_.size()];
  }
  size_t draws = 0;

 private:
  std::vector<int> blocks_;
};

// A clock that moves only when told to.
class ManualClock : public Clock {
 public:
  TimePoint Now() override { return now; }
  void Advance(std::chrono::milliseconds step) { now += step; }
  TimePoint now{};
};

// A system of fakes: the dialogue's answers typed on a ScreenConsole, files in
// memory (or any file system put in `file_system`), a seed set by the test,
// standard output and error gathered, writes to standard output failing on
// cue, and the broken-pipe signal's part recorded.
class FakeSystem : public System {
 public:
  explicit FakeSystem(std::vector<std::string> typed = {}) : console(std::move(typed)) {}

  Console& DialogueConsole() override {
    ++consoles;
    return console;
  }
  FileSystem& Files() override { return *file_system; }
  uint64_t FreshSeed() override { return fresh_seed; }
  int WriteOutput(std::string_view text) override;
  int WriteError(std::string_view text) override {
    err += text;
    return 0;
  }
  void IgnoreBrokenPipes() override { broken_pipes_ignored = true; }
  int EndByBrokenPipe() override {
    ended_by_broken_pipe = true;
    return kBrokenPipeStatus;
  }

  ScreenConsole console;
  MemoryFiles files;
  FileSystem* file_system = &files;  // what Files() gives
  uint64_t fresh_seed = 1;
  std::string out;
  std::string err;
  int output_error = 0;  // when set, WriteOutput takes nothing and fails so
  int consoles = 0;
  bool broken_pipes_ignored = false;
  bool ended_by_broken_pipe = false;
};

}  // namespace texfill

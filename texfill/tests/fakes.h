#pragma once
// Stand-ins for the console, the file system and the random choice, so that
// a whole run can be scripted and its screen and files read back.
#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "block_chooser.h"
#include "clock.h"
#include "console.h"
#include "output_files.h"

namespace texfill {

// An 80 x 25 screen that echoes each typed line where it is typed and then
// goes to the next row, as a terminal does.
class ScreenConsole : public Console {
 public:
  explicit ScreenConsole(std::vector<std::string> typed) : typed_(typed.begin(), typed.end()) {
    Blank();
  }

  void ClearScreen() override {
    Blank();
    ++clears;
  }
  void MoveTo(int row, int col) override {
    row_ = row;
    col_ = col;
  }
  void ClearToEndOfLine() override {
    if (row_ >= 1 && row_ <= 25) {
      for (int c = col_; c <= 80; ++c) rows_[row_ - 1][c - 1] = ' ';
    }
  }
  void Write(std::string_view text) override {
    for (char ch : text) {
      if (row_ >= 1 && row_ <= 25 && col_ >= 1 && col_ <= 80) rows_[row_ - 1][col_ - 1] = ch;
      ++col_;
    }
  }
  void ShowProgress(int row, int col, std::string_view text) override {
    MoveTo(row, col);
    Write(text);
    progress.emplace_back(text);
  }
  std::optional<std::string> ReadLine() override {
    screens_at_questions.push_back(Dump());
    if (typed_.empty()) return std::nullopt;
    std::string line = typed_.front();
    typed_.pop_front();
    Write(line);
    MoveTo(row_ + 1, 1);
    return line;
  }
  void Flush() override {}
  void Finish() override {}

  // Row r (1 to 25) without its trailing blanks.
  std::string Row(int r) const {
    std::string text = rows_[r - 1];
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  // The rows that hold anything, as "row: text" lines.
  std::string Dump() const {
    std::string dump;
    for (int r = 1; r <= 25; ++r) {
      if (!Row(r).empty()) dump += std::to_string(r) + ": " + Row(r) + "\n";
    }
    return dump;
  }
  bool InputLeft() const { return !typed_.empty(); }

  int clears = 0;
  std::vector<std::string> progress;
  std::vector<std::string> screens_at_questions;

 private:
  void Blank() {
    for (std::string& row : rows_) row.assign(80, ' ');
    row_ = col_ = 1;
  }

  std::deque<std::string> typed_;
  std::array<std::string, 25> rows_;
  int row_ = 1;
  int col_ = 1;
};

// Files kept in memory; standard output is the file named kStandardOutput.
// Creating can be made to fail, and so can writing once a number of bytes
// has gone into a file.
class MemoryFiles : public FileSystem {
 public:
  static constexpr const char* kStandardOutput = "<standard output>";

  int Create(const std::string& name, NoReader no_reader,
             std::unique_ptr<OutputFile>* file) override {
    if (create_error != 0) return create_error;
    created.push_back(name);
    no_readers.push_back(no_reader);
    contents[name].clear();
    *file = std::make_unique<File>(*this, contents[name]);
    return 0;
  }
  int OpenStandardOutput(std::unique_ptr<OutputFile>* file) override {
    if (create_error != 0) return create_error;
    *file = std::make_unique<File>(*this, contents[kStandardOutput]);
    return 0;
  }

  std::map<std::string, std::string> contents;
  std::vector<std::string> created;
  std::vector<NoReader> no_readers;
  int create_error = 0;
  int write_error = 0;  // fails writes once fail_after bytes are in
  size_t fail_after = 0;
  int close_error = 0;
  int closes = 0;

 private:
  class File : public OutputFile {
   public:
    File(MemoryFiles& files, std::string& bytes) : files_(files), bytes_(bytes) {}
    int Write(std::string_view bytes) override {
      if (files_.write_error != 0 && bytes_.size() + bytes.size() > files_.fail_after) {
        return files_.write_error;
      }
      bytes_.append(bytes);
      return 0;
    }
    int Close() override {
      ++files_.closes;
      return files_.close_error;
    }

   private:
    MemoryFiles& files_;
    std::string& bytes_;
  };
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

}  // namespace texfill

/*
 * Lets tests run texfill's code without a terminal and make its output fail on demand.
 * ScreenConsole keeps an 80 by 25 grid with a cursor and records what was on it at each question.
 * MemoryFiles keeps file contents in memory, while FaultyFileSystem passes bytes to real files and
 * adds failures. A MemoryFile looks up its write and close errors at each call; a FaultyFile
 * copies them when opened, so they must be set before the open.
 */
#include "fakes.h"

namespace texfill {

namespace {

// A file of MemoryFiles: bytes appended to its entry, failing as the files
// are told to.
class MemoryFile : public OutputFile {
 public:
  MemoryFile(MemoryFiles& files, std::string& bytes) : files_(files), bytes_(bytes) {}
  // A write that would pass fail_after is refused whole and adds nothing. The count is the entry's
  // present size, not the bytes of this one file object.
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

// A real file that fails a write once fail_after bytes have gone in, and its
// close when told to; after a failure every call fails the same way.
class FaultyFile : public OutputFile {
 public:
  FaultyFile(std::unique_ptr<OutputFile> real, int write_error, size_t fail_after, int close_error)
      : real_(std::move(real)),
        write_error_(write_error),
        fail_after_(fail_after),
        close_error_(close_error) {}
  int Write(std::string_view bytes) override {
    if (error_ != 0) return error_;
    if (write_error_ != 0 && written_ + bytes.size() > fail_after_) {
      // The part that still fits goes to the real file, as on a disk that fills up. With
      // fail_after 10 and 8 bytes written, a write of 5 passes on 2 and then fails. An error from
      // the real file takes precedence over the planned one.
      error_ = real_->Write(bytes.substr(0, fail_after_ - written_));
      if (error_ == 0) error_ = write_error_;
      written_ = fail_after_;
      return error_;
    }
    written_ += bytes.size();
    return real_->Write(bytes);
  }
  int Close() override {
    // The real file is closed first, whatever error is returned afterwards.
    const int real_error = real_->Close();
    if (error_ != 0) return error_;
    return close_error_ != 0 ? close_error_ : real_error;
  }

 private:
  std::unique_ptr<OutputFile> real_;
  int write_error_;
  size_t fail_after_;
  int close_error_;
  size_t written_ = 0;
  int error_ = 0;
};

}  // namespace

ScreenConsole::ScreenConsole(std::vector<std::string> typed) : typed_(typed.begin(), typed.end()) {
  Blank();
}

void ScreenConsole::ClearScreen() {
  Blank();
  ++clears;
}

void ScreenConsole::MoveTo(int row, int col) {
  row_ = row;
  col_ = col;
}

void ScreenConsole::ClearToEndOfLine() {
  if (row_ >= 1 && row_ <= 25) {
    for (int c = col_; c <= 80; ++c) rows_[row_ - 1][c - 1] = ' ';
  }
}

void ScreenConsole::Write(std::string_view text) {
  Put(text);
  last_written_.assign(text);
}

void ScreenConsole::ShowProgress(int row, int col, std::string_view text) {
  MoveTo(row, col);
  Write(text);
  progress.emplace_back(text);
}

std::optional<std::string> ScreenConsole::ReadLine() {
  prompts.push_back(last_written_);
  // The hook runs before the screen is recorded, so it sees the state at the question and anything
  // it draws is in the dump.
  if (before_read) before_read();
  screens_at_questions.push_back(Dump());
  // The first read past the end only sets ended_; reads after that one are counted.
  if (ended_) ++reads_after_end;
  if (typed_.empty()) {
    ended_ = true;
    return std::nullopt;
  }
  std::string line = typed_.front();
  typed_.pop_front();
  // Echoed with Put, not Write, so that last_written_ still holds the program's own text.
  Put(line);
  MoveTo(row_ + 1, 1);
  return line;
}

std::string ScreenConsole::Row(int r) const {
  std::string text = rows_[r - 1];
  // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole row is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string ScreenConsole::Dump() const {
  std::string dump;
  for (int r = 1; r <= 25; ++r) {
    if (!Row(r).empty()) dump += std::to_string(r) + ": " + Row(r) + "\n";
  }
  return dump;
}

void ScreenConsole::Put(std::string_view text) {
  for (char ch : text) {
    // Text past column 80 is cut, not wrapped: 5 characters from column 78 leave 3, and the cursor
    // ends at 83.
    if (row_ >= 1 && row_ <= 25 && col_ >= 1 && col_ <= 80) rows_[row_ - 1][col_ - 1] = ch;
    ++col_;
  }
}

void ScreenConsole::Blank() {
  for (std::string& row : rows_) row.assign(80, ' ');
  row_ = col_ = 1;
}

OpenedFile MemoryFiles::Create(const std::string& name, NoReader no_reader) {
  if (create_error != 0) return OpenedFile{nullptr, create_error};
  created.push_back(name);
  no_readers.push_back(no_reader);
  contents[name].clear();
  return OpenedFile{std::make_unique<MemoryFile>(*this, contents[name]), 0};
}

// Unlike Create, this keeps what the entry already holds, so a second opening appends.
OpenedFile MemoryFiles::OpenStandardOutput() {
  if (create_error != 0) return OpenedFile{nullptr, create_error};
  return OpenedFile{std::make_unique<MemoryFile>(*this, contents[kStandardOutput]), 0};
}

OpenedFile FaultyFileSystem::Create(const std::string& name, NoReader no_reader) {
  if (create_error != 0) return OpenedFile{nullptr, create_error};
  return Faulty(real_.Create(name, no_reader));
}

OpenedFile FaultyFileSystem::OpenStandardOutput() {
  if (create_error != 0) return OpenedFile{nullptr, create_error};
  return Faulty(real_.OpenStandardOutput());
}

OpenedFile FaultyFileSystem::Faulty(OpenedFile opened) {
  if (opened.error != 0) return opened;
  opened.file =
      std::make_unique<FaultyFile>(std::move(opened.file), write_error, fail_after, close_error);
  return opened;
}

int FakeSystem::WriteOutput(std::string_view text) {
  if (output_error != 0) return output_error;
  out += text;
  return 0;
}

}  // namespace texfill

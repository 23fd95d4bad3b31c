#pragma once
// The world of a run, for tests: a file system given, standard output and
// error captured, standard output failing on cue, and the PC of the full
// screen given or refused.
#include <cerrno>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "platform/pc.h"
#include "program/system.h"

namespace stylar {

class FakeSystem : public System {
 public:
  // Reads through `files`, standard input being its handle `standard_input`.
  explicit FakeSystem(FileSystem& files, int standard_input = -1)
      : files_(files), standard_input_(standard_input) {}

  // Every write to standard output fails from now on; WriteOut says so with
  // `error`.
  void FailOutput(int error = ENOSPC) {
    out_.setstate(std::ios::badbit);
    out_error_ = error;
  }
  // The full screen runs on `pc`; without one it is refused as a machine
  // without a terminal refuses it.
  void GiveScreen(Pc& pc) { screen_ = &pc; }

  std::string OutText() const { return out_.str(); }
  std::string ErrText() const { return err_.str(); }
  int ScreensClosed() const { return screens_closed_; }

  FileSystem& Files() override { return files_; }
  int StandardInput() override { return standard_input_; }
  std::ostream& Out() override { return out_; }
  std::ostream& Err() override { return err_; }
  int WriteOut(std::string_view bytes) override {
    if (out_error_ != 0) return out_error_;
    out_ << bytes;
    return 0;
  }
  Pc* OpenScreen(std::string& error) override {
    if (screen_ == nullptr) error = "stylar: needs a terminal on standard input and output";
    return screen_;
  }
  void CloseScreen() override { ++screens_closed_; }

 private:
  FileSystem& files_;
  int standard_input_;
  std::ostringstream out_, err_;
  int out_error_ = 0;
  Pc* screen_ = nullptr;
  int screens_closed_ = 0;
};

}  // namespace stylar

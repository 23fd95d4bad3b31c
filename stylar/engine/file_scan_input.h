#pragma once
// The scanner's input in the program: the shell's SampleFile, the toolkit's
// key poll and its I/O error box.
#include "engine/scan_input.h"
#include "toolkit/shell_state.h"

namespace stylar {

class FileScanInput : public ScanInput {
 public:
  explicit FileScanInput(ShellState& shell) : shell_(shell) {}

  uint8_t ReadByte() override;
  // Looks one byte past a Ctrl-Z to tell a lone one (skipped by the scanner)
  // from the end; once ended, the data stays ended.
  bool AtEnd() override;
  bool CheckIoResult() override;
  uint8_t PollKey() override;

 private:
  ShellState& shell_;
  bool ended_ = false;
  bool held_ctrl_z_ = false;  // a lone Ctrl-Z taken from the file by AtEnd
};

}  // namespace stylar

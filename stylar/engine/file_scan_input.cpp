#include "engine/file_scan_input.h"

#include "toolkit/help.h"
#include "toolkit/keys.h"

namespace stylar {

uint8_t FileScanInput::ReadByte() {
  if (ended_) return kEndOfData;
  if (held_ctrl_z_) {
    held_ctrl_z_ = false;
    return kEndOfData;
  }
  return shell_.SampleFile.ReadChar();
}

bool FileScanInput::AtEnd() {
  if (ended_) return true;
  if (held_ctrl_z_) return false;
  TextFile& file = shell_.SampleFile;
  if (!file.AtEnd()) return false;
  // The file is at its end or at a Ctrl-Z: take that byte and look at the next.
  file.ReadChar();
  if (file.AtEnd()) {
    ended_ = true;
    return true;
  }
  held_ctrl_z_ = true;
  return false;
}

bool FileScanInput::CheckIoResult() { return stylar::CheckIoResult(shell_); }

uint8_t FileScanInput::PollKey() { return stylar::PollKey(shell_.screen); }

}  // namespace stylar

#pragma once
// The pending I/O result of the last file or directory operation, explained
// in plain words in an error box.
#include "shell/shell_state.h"
#include "text/text.h"

namespace stylar {

// The message for a DOS code (io_error_message.h), naming SelectedName as the
// file, DriveName as the drive and PathDir as the directory, the names drawn
// (DrawnName), cut to 50 characters.
Text IoErrorMessage(const ShellState& shell, int code);

// Takes the pending I/O result into LastIoError. When it is an error, shows
// its message in an error box until Esc, discards typed-ahead keys and
// returns true; returns false when nothing was pending.
bool CheckIoResult(ShellState& shell);

}  // namespace stylar

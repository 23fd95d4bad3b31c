/*
 * Takes the shell's pending I/O result, records it in the shell state and, for an error, shows an
 * alert and returns true.
 */
#include "shell/check_io_result.h"

#include "document/io_error_message.h"
#include "platform/dos_codes.h"
#include "platform/drawn_name.h"
#include "toolkit/keys.h"
#include "toolkit/windows.h"

namespace stylar {

namespace {

constexpr int kBoxRow = 11;
constexpr std::size_t kIoMessageMax = 50;

}  // namespace

Text IoErrorMessage(const ShellState& shell, int code) {
  // Fit gets the finished message, so the limit of 50 covers the names put into it.
  return Fit(IoErrorMessage(
                 code, DrawnName(shell.SelectedName), shell.DriveName, DrawnName(shell.PathDir)),
             kIoMessageMax);
}

bool CheckIoResult(ShellState& shell) {
  // Taking the result also clears it, so a later check does not report the same failure again.
  shell.LastIoError = shell.pc.Io().Take();
  shell.IoErrorShown = shell.LastIoError != kDosOk;
  if (!shell.IoErrorShown) return false;
  Screen& s = shell.screen;
  ShowAlert(s,
            shell.buffers.alert,
            kBoxRow,
            s.palette.AlertFrame,
            s.palette.AlertText,
            DoubleFrame,
            IoErrorMessage(shell, shell.LastIoError),
            true);
  FlushKeys(s);
  return true;
}

}  // namespace stylar

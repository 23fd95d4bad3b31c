// fontconv: converts a PostScript Type 1 font's AFM metrics to PFM and its
// Macintosh outline to PFB or hexadecimal ASCII, by a dialogue on standard
// input or from the command line.

#include <unistd.h>

#include "posix_system.h"
#include "run.h"

int main(int argc, char** argv) {
  fontconv::PosixSystem system;
  if (!system.Ready()) {
    constexpr char kMessage[] = "Malloc error\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    return 255;
  }
  const fontconv::Words words(argv + (argc > 0 ? 1 : 0), argv + argc);
  return fontconv::Run(words, system);
}

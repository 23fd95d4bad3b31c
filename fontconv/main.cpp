// fontconv: converts a PostScript Type 1 font's AFM metrics to PFM and its
// Macintosh outline to PFB or hexadecimal ASCII, by a dialogue on standard
// input or from the command line.

#include <cstdio>
#include <string>
#include <vector>

#include "program.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  return fontconv::RunProgram(arguments, {stdin, stdout, stderr});
}

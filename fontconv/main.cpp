// fontconv: converts a PostScript Type 1 font's AFM metrics to PFM and its
// Macintosh outline to PFB or hexadecimal ASCII, by a dialogue on standard
// input.

#include <cstdio>
#include <cstring>

#include "dialogue.h"

namespace {

constexpr char kUsage[] =
    "usage: fontconv\n"
    "       fontconv --help | --version\n"
    "\n"
    "Converts one PostScript Type 1 font: its AFM metric file to a Windows\n"
    "printer font metric file (PFM), then its outline from a Macintosh\n"
    "resource fork (POST resources) to a PFB file or to hexadecimal ASCII.\n"
    "The file names and the kind of outline are asked at prompts and\n"
    "answered on standard input; an empty answer at a file prompt skips\n"
    "that conversion.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::puts("fontconv " FONTCONV_VERSION);
    return 0;
  }
  // The program takes no arguments of its own; any others are ignored.
  return fontconv::RunDialogue({stdin, stdout, stderr});
}

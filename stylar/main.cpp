// stylar: the writing-style evaluator, run on this terminal.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/file_services.h"
#include "platform/terminal.h"
#include "shell/run_stylar.h"

namespace {

const char kUsage[] =
    "Usage: stylar\n"
    "       stylar --help | --version\n"
    "A writing-style evaluator: pick an ASCII text file of the current directory\n"
    "from the list and rate its first 100 words for reading ease, human interest\n"
    "or negativity. Runs full-screen in a terminal of at least 80 x 25; F1 shows\n"
    "help on every screen, Esc goes back and quits.\n";

}  // namespace

int main(int argc, char** argv) {
  // Only a lone --help or --version is an option; any other word is ignored,
  // as the program has always ignored its command tail.
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("stylar %s\n", STYLAR_VERSION);
    return 0;
  }
  std::string error;
  std::unique_ptr<stylar::Terminal> terminal = stylar::Terminal::Open(error);
  if (!terminal) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  int code = stylar::RunStylar(*terminal, stylar::RealFileServices());
  terminal->Close();
  return code;
}

// facelist widfile [sampletext]: writes FACELIST.TXT, a tagged typeface
// specimen, from a width table.
#include <cstdio>
#include <string>
#include <vector>

#include "facelist.h"

int main(int argc, char** argv) {
  std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::string console;
  int code = facelist::RunFacelist(words, console);
  std::fwrite(console.data(), 1, console.size(), stdout);
  std::fflush(stdout);
  return code;
}

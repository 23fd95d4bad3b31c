// facelist widfile [sampletext]: writes FACELIST.TXT, a tagged typeface
// specimen, from a width table.
#include <iostream>
#include <string>
#include <vector>

#include "facelist_run.h"

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::string console;
  const int code = facelist::RunFacelist(words, console);
  std::cout << console << std::flush;
  return code;
}

// facelist widfile [sampletext]: writes FACELIST.TXT, a tagged typeface
// specimen, from a width table.
#include "posix_system.h"
#include "run.h"

int main(int argc, char** argv) {
  const facelist::Words words(argv + (argc > 0 ? 1 : 0), argv + argc);
  facelist::PosixSystem system;
  return facelist::Run(words, system);
}

// texfill: writes files of greeked text of a chosen length, asking for each
// or as the command line says.
#include "command_line.h"
#include "posix_system.h"
#include "run.h"

int main(int argc, char** argv) {
  texfill::PosixSystem system;
  const texfill::Words words(argv + (argc > 0 ? 1 : 0), argv + argc);
  return texfill::Run(words, system);
}

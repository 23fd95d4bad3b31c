// texfill: writes files of greeked text of a chosen length, asking for each
// or as the command line says.
#include <string>
#include <vector>

#include "program.h"
#include "real_system.h"

int main(int argc, char** argv) {
  texfill::RealSystem system;
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return texfill::RunProgram(args, system);
}

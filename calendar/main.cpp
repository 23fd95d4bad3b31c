// calendar: writes one month, or a whole year, as tagged text.
#include "posix_system.h"
#include "run.h"

int main(int argc, char** argv) {
  const calendar::Words words(argv + (argc > 0 ? 1 : 0), argv + argc);
  calendar::PosixSystem system;
  return calendar::Run(words, system);
}

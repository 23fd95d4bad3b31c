// stylar: the writing-style evaluator, on this machine and its terminal.
#include "posix_system.h"
#include "program/run.h"

int main(int argc, char** argv) {
  const stylar::Words words(argv + (argc > 0 ? 1 : 0), argv + argc);
  stylar::PosixSystem system;
  return stylar::Run(words, system);
}

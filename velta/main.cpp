// VELTA: copies header, footer and footnote settings from a model chapter
// into a second chapter, keeping the second chapter's old file as a backup.
#include "platform/posix_system.h"
#include "run.h"

int main(int argc, char** argv) {
  const velta::Words words(argv + (argc > 0 ? 1 : 0), argv + argc);
  velta::PosixSystem system;
  return velta::Run(words, system);
}

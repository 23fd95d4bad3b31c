// VELTA: copies header, footer and footnote settings from a model chapter
// into a second chapter, keeping the second chapter's old file as a backup.
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/file_system.h"
#include "transfer/velta_run.h"

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
  const int code = velta::RunVelta(words, velta::PosixFileSystem(), velta::TerminalConsole());
  velta::FlushTerminalConsole();
  return code;
}

// VELTA: copies header, footer and footnote settings from a model chapter
// into a second chapter, keeping the second chapter's old file as a backup.
#include <csignal>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/file_system.h"
#include "transfer/messages.h"
#include "transfer/velta_run.h"

int main(int argc, char** argv) {
  // A reader of standard output that goes away must not end a run halfway;
  // a failed write of a message is ignored and the exit code still tells.
  std::signal(SIGPIPE, SIG_IGN);
  std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
  velta::Console& console = velta::TerminalConsole();
  int code = 0;
  if (words.size() == 1 && words[0] == "--help") {
    console.Print(velta::UsageText());
  } else if (words.size() == 1 && words[0] == "--version") {
    console.Print("velta " VELTA_VERSION "\n");
  } else {
    code = velta::RunVelta(words, velta::PosixFileSystem(), console);
  }
  velta::FlushTerminalConsole();
  return code;
}

// texfill: writes files of greeked text of a chosen length, asking for each.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string_view>

#include "block_chooser.h"
#include "line_input.h"
#include "output_files.h"
#include "plain_console.h"
#include "screen_stream.h"
#include "terminal_console.h"
#include "texfill.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: texfill\n"
    "Writes a file of greeked (placeholder) text of about a chosen length, for\n"
    "trying out page layouts. texfill asks for the output file name, the length\n"
    "in K (1 K = 1000 characters), whether to begin with a headline and whether\n"
    "to leave an empty line between paragraphs, writes the file with CR LF line\n"
    "ends and offers to make another.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

// Writes all of text to fd, or as much as the descriptor takes: a closed
// standard output or error leaves nowhere to report the loss.
void WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t wrote = write(fd, text.data(), text.size());
    if (wrote <= 0) return;
    text.remove_prefix(static_cast<size_t>(wrote));
  }
}

// A standard descriptor left closed by the caller would be the next one a
// file gets, and the screen text would then be written into the greeked file.
void OpenClosedStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor is fd itself, as those below it are open.
    if (open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY) < 0) return;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    WriteAll(STDOUT_FILENO, kUsage);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    WriteAll(STDOUT_FILENO, "texfill " TEXFILL_VERSION "\n");
    return 0;
  }

  OpenClosedStandardDescriptors();
  texfill::ScreenStream screen(STDOUT_FILENO);
  texfill::LineInput input(STDIN_FILENO);
  std::unique_ptr<texfill::Console> console;
  if (isatty(STDOUT_FILENO))
    console = texfill::TerminalConsole::Open(nullptr, STDOUT_FILENO, screen, input);
  if (!console) console = std::make_unique<texfill::PlainConsole>(screen, input);

  texfill::PosixFileSystem files;
  texfill::RandomBlockChooser chooser;
  texfill::RunResult result = texfill::RunTexfill(*console, files, chooser);
  if (result.message.empty()) {
    console->Flush();
  } else {
    console->Finish();
    std::string line = result.message + "\n";
    WriteAll(STDERR_FILENO, line);
  }
  return result.exit_code;
}

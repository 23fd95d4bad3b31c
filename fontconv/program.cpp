/*
 * Parses the arguments once and carries out the single action they name, returning its exit
 * status. Help, version and usage errors are answered here; conversion and the dialogue are handed
 * on with the caller's streams and allocator.
 */
#include "program.h"

#include "command_line.h"
#include "dialogue.h"
#include "script_run.h"
#include "shown_text.h"

namespace fontconv {

int RunProgram(const std::vector<std::string>& arguments, const StandardStreams& streams,
               NodeAllocator allocator) {
  constexpr int kUsageStatus = 2;
  const Command command = ParseCommandLine(arguments);
  switch (command.action) {
    case Command::Action::kHelp:
      std::fwrite(kUsageText.data(), 1, kUsageText.size(), streams.out);
      // Flushing here brings a failed write, such as one to a full disk, into the exit status.
      return std::fflush(streams.out) == 0 ? 0 : 1;
    case Command::Action::kVersion:
      std::fputs("fontconv " FONTCONV_VERSION "\n", streams.out);
      return std::fflush(streams.out) == 0 ? 0 : 1;
    case Command::Action::kUsageError:
      std::fprintf(streams.err, "fontconv: %s\n", ShownText(command.usage_error).c_str());
      std::fwrite(kUsageText.data(), 1, kUsageText.size(), streams.err);
      return kUsageStatus;
    case Command::Action::kConvert: return RunScript(command, streams.out, streams.err, allocator);
    case Command::Action::kDialogue: break;
  }
  return RunDialogue({streams.in, streams.out, streams.err}, allocator);
}

}  // namespace fontconv

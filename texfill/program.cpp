/*
 * Turns the argument words into one of five forms and returns the exit code for it. Help, version
 * and usage errors are answered here with a single message. The script form and the dialogue each
 * take a seed from the System and pass the work on to RunScript or RunTexfill. Both hand back a
 * RunResult whose message, when there is one, goes to standard error with a line end added here.
 */
#include "program.h"

#include "block_chooser.h"
#include "command_line.h"
#include "script_run.h"
#include "texfill.h"

namespace texfill {

namespace {

constexpr std::string_view kSynopsis =
    "Usage: texfill\n"
    "       texfill --length=K [--headline] [--spacing] [--seed=N] [-o FILE]\n";

constexpr std::string_view kDescription =
    "Writes a file of greeked (placeholder) text of about a chosen length, for\n"
    "trying out page layouts. Without options texfill asks for the output file\n"
    "name, the length in K (1 K = 1000 characters), whether to begin with a\n"
    "headline and whether to leave an empty line between paragraphs, writes the\n"
    "file with CR LF line ends and offers to make another. With --length it\n"
    "writes one file without asking, and prints nothing unless it fails.\n"
    "\n"
    "  --length=K  the length in K, a number such as 10.1\n"
    "  --headline  begin with the line HEADLINE GOES HERE and an empty line\n"
    "  --spacing   leave an empty line after every paragraph\n"
    "  --seed=N    choose the paragraphs from seed N (0 to 18446744073709551615):\n"
    "              the same N always gives the same file\n"
    "  -o FILE     write FILE, created or emptied; without -o, or with -o -,\n"
    "              the text goes to standard output\n"
    "  --help      show this help and exit\n"
    "  --version   show the version and exit\n";

int RunDialogue(System& system) {
  RandomBlockChooser chooser(system.FreshSeed());
  Console& console = system.DialogueConsole();
  RunResult result = RunTexfill(console, system.Files(), chooser);
  // No message means a normal end, so sending the gathered screen text is enough. With one, Finish
  // has to come before WriteError: it ends the open line and flushes, so that the error follows
  // the screen text on a line of its own.
  if (result.message.empty()) {
    console.Flush();
  } else {
    console.Finish();
    system.WriteError(result.message + "\n");
  }
  return result.exit_code;
}

int RunScriptForm(const ScriptOptions& options, System& system) {
  // This has to precede the first write: otherwise a reader that leaves early ends the program by
  // signal, and RunScript never gets to turn EPIPE into a message and exit code 1.
  system.IgnoreBrokenPipes();
  RunResult result = RunScript(options, system.Files(), system.FreshSeed());
  if (!result.message.empty()) system.WriteError(result.message + "\n");
  return result.exit_code;
}

}  // namespace

int RunProgram(const std::vector<std::string>& args, System& system) {
  const CommandLine line = ParseCommandLine(args);
  switch (line.form) {
    case Form::kHelp:
      system.WriteOutput(std::string(kSynopsis) + std::string(kDescription));
      return 0;
    case Form::kVersion: system.WriteOutput("texfill " TEXFILL_VERSION "\n"); return 0;
    case Form::kUsageError:
      system.WriteError("texfill: " + line.error + "\n" + std::string(kSynopsis) +
                        "Try 'texfill --help' for more.\n");
      return kUsageErrorCode;
    case Form::kScript: return RunScriptForm(line.script, system);
    case Form::kDialogue: break;
  }
  return RunDialogue(system);
}

}  // namespace texfill

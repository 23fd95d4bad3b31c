/*
 * Builds the fixed texts for usage, help and version from adjacent string literals that the
 * compiler joins into one. The help begins by calling the function for the short usage, so a usage
 * error and --help show the same lines. Each text ends with its own line end, and the caller
 * prints it as it stands.
 */
#include "program/help_text.h"

namespace stylar {

std::string ShortUsage() {
  // "Usage: " is 7 characters long, so the two lines after it start with 7 spaces to put their
  // "stylar" under the first one.
  return "Usage: stylar\n"
         "       stylar --help | --version\n"
         "       stylar --report [--kind=KIND[,KIND]...] [--json] [--fail-under=N] FILE...\n";
}

std::string HelpText() {
  // After the usage come one summary line and a blank line, a shape the tests check along with a
  // limit of 80 characters a line.
  return ShortUsage() +
         "Evaluate the writing style of a text file in code page 437 or UTF-8.\n"
         "\n"
         "Without arguments, full screen in a terminal of at least 80 x 25: pick a\n"
         "text file from the list of the current directory and rate its first 100\n"
         "words for reading ease, human interest or negativity. F1 shows help on\n"
         "every screen, Esc goes back and quits.\n"
         "\n"
         "With --report, no terminal is needed: each FILE (- is standard input) is\n"
         "rated as the EVALUATE menu rates it and the report is printed.\n"
         "  --kind=KIND     ease, interest, negativity or all (the default); several\n"
         "                  as a comma list: --kind=ease,negativity\n"
         "  --json          one JSON object per file and line, instead of text\n"
         "  --fail-under=N  exit with status 3 when a score reported is below N\n"
         "                  (0 to 100)\n"
         "A FILE that cannot be evaluated is named on standard error with the\n"
         "message the screen shows (with --json, also as {\"file\":...,\"error\":...}).\n"
         "Exit status: 0 every file rated, 1 a file could not be evaluated, 2 a usage\n"
         "error, 3 only the --fail-under gate failed.\n"
         "\n"
         "  $ stylar --report --kind=ease harbour.txt\n"
         "  harbour.txt\n"
         "    Rudolf Flesch Reading Ease: 92  Very Easy...Comic Book Level\n"
         "         The 100 word sample contained 13 sentences and 127 syllables,\n"
         "      averaging 8 words per sentence.  It is rated Very Easy in an eight\n"
         "      ...\n"
         "  $ stylar --report --json --kind=negativity harbour.txt\n"
         "  {\"file\":\"harbour.txt\",\"words\":106,\"sentences\":13,\"syllables\":127,\n"
         "  \"words_per_sentence\":8,\"negativity\":{\"score\":90,\"rating\":\"Affirmative\",\n"
         "  \"category\":\"Optimistic\",\"comment\":[...],\"negative_words\":0,...}}\n"
         "  (one line)\n";
}

std::string VersionText() {
  // Both version macros must expand to string literals, since adjacency alone joins them to the
  // text.
  return "stylar " STYLAR_VERSION
         "\n"
         "Document suite " SUITE_VERSION "\n";
}

}  // namespace stylar

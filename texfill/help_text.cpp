/*
 * Builds the texts texfill prints about itself, each a new string put together from literals, with
 * no state kept; the help starts from the same usage lines that stand alone elsewhere, so the two
 * cannot differ.
 */
#include "help_text.h"

namespace texfill {

std::string ShortUsage() {
  return "Usage: texfill\n"
         "       texfill --length=K [--headline] [--spacing] [--seed=N] [-o FILE]\n"
         "       texfill --help | --version\n";
}

// Nothing ties these words to the parser: an option added or changed in TakeOption must be changed
// here by hand, as must the seed's upper limit, 2^64-1, the largest uint64_t ParseSeed can return.
std::string HelpText() {
  return ShortUsage() +
         "Writes a file of greeked (placeholder) text of a chosen length.\n"
         "\n"
         "Without arguments texfill asks for the output file name, the length in K\n"
         "(1 K = 1000 characters), whether to begin with a headline and whether to\n"
         "leave an empty line between paragraphs, writes the file with CR LF line\n"
         "ends, and offers to make another. With --length it writes one file without\n"
         "asking, and prints nothing unless it fails.\n"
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
}

std::string VersionText() {
  // Both version macros must expand to string literals, since only adjacent literals are joined
  // here.
  return "texfill " TEXFILL_VERSION
         "\n"
         "Document suite " SUITE_VERSION "\n";
}

}  // namespace texfill

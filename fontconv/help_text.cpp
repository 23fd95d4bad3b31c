/*
 * Holds the program's help and usage as constant text and returns them, with the version, as
 * strings. The usage lines are kept apart from the description so that the full help and the short
 * form for a usage error share one copy.
 */
#include "help_text.h"

namespace fontconv {
namespace {

// The forms of the manual page's SYNOPSIS, one to a line.
constexpr char kUsage[] =
    "Usage: fontconv\n"
    "       fontconv --pfm [--codepage=1252] [--force] [-o OUT] AFM...\n"
    "       fontconv --pfb | --hex [--force] [-o OUT] OUTLINE...\n"
    "       fontconv --help | --version\n";

// Follows kUsage directly in the help, whose last line end separates the two. The options are
// named in both texts, so a change to one of them has to be made twice.
constexpr char kDescription[] =
    "Converts a Type 1 font: AFM metrics to PFM, a Macintosh outline to PFB or PFA.\n"
    "\n"
    "Without arguments, converts one font by a dialogue: its AFM metric file\n"
    "to a Windows printer font metric file (PFM), then its outline from a\n"
    "Macintosh resource fork (POST resources) to a PFB file or to hexadecimal\n"
    "ASCII. The file names and the kind of outline are asked at prompts and\n"
    "answered on standard input; an empty answer at a file prompt skips that\n"
    "conversion.\n"
    "\n"
    "With --pfm, --pfb or --hex, converts each input without a question: AFM\n"
    "files to .pfm, outlines to .pfb or to hexadecimal .pfa, written beside\n"
    "the input (\"._Name\" gives \"Name.pfb\"). An outline may be a bare\n"
    "resource fork or one in MacBinary, AppleSingle, AppleDouble or BinHex.\n"
    "  --pfm       convert AFM files to PFM\n"
    "  --codepage=1252\n"
    "              with --pfm: widths and kerning pairs at the Windows-1252\n"
    "              codes of their glyph names, not by the 105-name ANSI table\n"
    "  --pfb       convert outlines to PFB\n"
    "  --hex       convert outlines to hexadecimal ASCII (PFA)\n"
    "  --force     replace an output file that exists\n"
    "  -o OUT      the output for the one input; \"-\" is standard output\n"
    "  --help      show this help\n"
    "  --version   show the version\n"
    "\n"
    "Exit status: 0 all converted, 1 any failed, 2 usage error.\n";

}  // namespace

// The first array is made a string because two character arrays cannot be joined with +.
std::string HelpText() { return std::string(kUsage) + kDescription; }

std::string ShortUsage() { return kUsage; }

std::string VersionText() {
  // Both macros must expand to string literals: the compiler joins them with their neighbours into
  // one.
  return "fontconv " FONTCONV_VERSION
         "\n"
         "Document suite " SUITE_VERSION "\n";
}

}  // namespace fontconv

#include "help_text.h"

namespace fontconv {
namespace {

constexpr char kUsage[] =
    "usage: fontconv\n"
    "       fontconv --pfm [--force] [-o OUT] AFM...\n"
    "       fontconv --pfb [--force] [-o OUT] OUTLINE...\n"
    "       fontconv --hex [--force] [-o OUT] OUTLINE...\n"
    "       fontconv --help | --version\n";

constexpr char kDescription[] =
    "\n"
    "Without arguments, converts one PostScript Type 1 font by a dialogue:\n"
    "its AFM metric file to a Windows printer font metric file (PFM), then\n"
    "its outline from a Macintosh resource fork (POST resources) to a PFB\n"
    "file or to hexadecimal ASCII. The file names and the kind of outline\n"
    "are asked at prompts and answered on standard input; an empty answer\n"
    "at a file prompt skips that conversion.\n"
    "\n"
    "With --pfm, --pfb or --hex, converts each INPUT without a question:\n"
    "AFM files to .pfm, outlines to .pfb or to hexadecimal .pfa, written\n"
    "beside the input (\"._Name\" gives \"Name.pfb\"). An outline may be a bare\n"
    "resource fork or one in MacBinary, AppleSingle, AppleDouble or BinHex.\n"
    "  --force   replace an output file that exists\n"
    "  -o OUT    the output for the one INPUT; \"-\" is standard output\n"
    "Exit status: 0 all converted, 1 any failed, 2 usage error.\n";

}  // namespace

std::string HelpText() { return std::string(kUsage) + kDescription; }

std::string ShortUsage() { return kUsage; }

std::string VersionText() { return "fontconv " FONTCONV_VERSION "\n"; }

}  // namespace fontconv

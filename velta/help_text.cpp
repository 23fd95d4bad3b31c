/*
 * Builds the fixed texts in two styles: help and version end their lines with a bare line feed,
 * banner and DOS usage with CR LF. VELTA_VERSION and SUITE_VERSION are joined to their neighbours
 * while compiling, so both must expand to string literals.
 */
#include "help_text.h"

#include "transfer/messages.h"

namespace velta {

std::string ShortUsage() {
  return "Usage: velta chpname1 chpname2 /flags\n"
         "       velta --help | --version\n";
}

// The adjacent literals merge into one before the + appends them to ShortUsage's string. The flag
// letters repeat what ParseCommandLine accepts, so a new flag has to be added in both places.
std::string HelpText() {
  return ShortUsage() +
         "Copies header, footer and footnote settings from one chapter file to another.\n"
         "\n"
         "  chpname1  the model chapter, which is only read\n"
         "  chpname2  the chapter to rewrite; its old file is kept as chpname2.$HP\n"
         "  /flags    what to take from the model: H or h headers, F or f footers,\n"
         "            * footnotes (quote it for the shell: '/HF*'); / alone takes none\n"
         "\n"
         "Both names get the extension .CHP, found in any letter case. What is taken\n"
         "must be enabled in the model chapter. When the two chapters differ in page\n"
         "size or orientation, velta asks whether to quit (a), keep the second\n"
         "chapter's pages (b) or force the model's on it (c).\n"
         "\n"
         "Exit status: 0 after a transfer, 1 after any message.\n";
}

std::string VersionText() {
  return "velta " VELTA_VERSION
         "\n"
         "Document suite " SUITE_VERSION "\n";
}

std::string BannerText() {
  return "\r\nVELTA " VELTA_VERSION " -- header, footer and footnote transfer between chapters\r\n";
}

std::string UsageText() {
  // This literal supplies three line ends by itself, while the entries of the list carry none of
  // their own. The leading spaces inside the entries are part of the text.
  return "\r\n\r\n\r\n" +
         CrLfLines({"                    VELTA  chpname1  chpname2  /flags",
                    "",
                    "  rewrites the second .CHP file, adjusting its header and/or footer and/or",
                    "  footnote settings to match those of the first .CHP file.  The choice of",
                    "  features to transfer is determined by the /flags argument.  The flags are",
                    "  H or h for headers, F or f for footers, and * for footnotes.  The original",
                    "  chpname2.chp is kept as a backup.",
                    "",
                    "  Fine print:  the feature(s) being transferred between chapters must be",
                    "  enabled in chpname1.  Both files must come from Ventura Publisher,",
                    "  version 2.0 or 3.0."});
}

}  // namespace velta

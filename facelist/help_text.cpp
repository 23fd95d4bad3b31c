/*
 * Builds the texts in two styles. The help and version texts end their lines with a plain LF and
 * come back as strings, while the banner and the DOS usage text use CR LF and come back as views
 * of literals, which stay valid for the whole run. A caller may print the banner and the usage
 * text one after the other, as the second opens with its own line break.
 */
#include "help_text.h"

namespace facelist {

std::string ShortUsage() {
  return "Usage: facelist widfile [sampletext]\n"
         "       facelist --help | --version\n";
}

// Starts with the lines of ShortUsage, so a new form of the command line is added there alone. The
// default sample is spelled out here and again in UsageText, and neither follows a change to
// kDefaultSample.
std::string HelpText() {
  return ShortUsage() +
         "Writes FACELIST.TXT, a tagged specimen of every typeface in a width table.\n"
         "\n"
         "  widfile     the width table; .WID is added to a name without a dot, and\n"
         "              found in any letter case\n"
         "  sampletext  the text set in each typeface, \"ABCDE abcde 12345\" unless\n"
         "              given; quote it when it holds spaces\n"
         "\n"
         "FACELIST.TXT is written in the current directory, one paragraph for each\n"
         "typeface and style: its name, a tab, and the sample in that typeface.\n"
         "\n"
         "Exit status: 0 when the specimen is complete, 1 after any message.\n";
}

// FACELIST_VERSION and SUITE_VERSION must be macros that expand to string literals, because they
// are joined to their neighbours at compile time.
std::string VersionText() {
  return "facelist " FACELIST_VERSION
         "\n"
         "Document suite " SUITE_VERSION "\n";
}

// The leading CR LF sets the banner off from whatever the terminal showed before.
std::string_view BannerText() {
  return "\r\nFACELIST " FACELIST_VERSION
         "  -  a specimen of every typeface in a Ventura width table\r\n";
}

std::string_view UsageText() {
  return "\r\n"
         "        Usage:\r\n"
         "                    FACELIST  widfile  sampletext\r\n"
         "\r\n"
         " will create a file FACELIST.TXT in the current directory, showing a sample\r\n"
         " of each typeface in the specified Ventura Publisher .WID file.  FACELIST.TXT\r\n"
         " can then be loaded into Ventura as an ASCII file, and the text will print\r\n"
         " at whatever size you set \"Body Text\" to (assuming you have bitmap fonts\r\n"
         " at that size or your printer uses scalable font outlines).\r\n"
         "\r\n"
         " The sample text can be the default (\"ABCDE abcde 12345\") or any text up to\r\n"
         " 72 characters that you specify in the optional second argument.  If your\r\n"
         " sample text contains spaces, enclose the argument string in \"\" marks.\r\n"
         "\r\n"
         " Each line of output contains the typeface name followed by a tab character\r\n"
         " and the sample text.  The idea is to set Body Text tabs so that Tab 1 is\r\n"
         " \"right-flushed\" over to the right margin of your specimen page (or column).\r\n"
         " Body Text should be set with a Left flush alignment so that the tab works.\r\n"
         " Once your style sheet is set up, be sure to \"Set Printer Info\" so that the\r\n"
         " corresponding width file is selected.\r\n";
}

}  // namespace facelist

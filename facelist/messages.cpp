/*
 * Holds the program's fixed texts as views of string literals, which last for the whole run, so a
 * caller may keep a view without copying it. The banner and version texts take their number from
 * the FACELIST_VERSION macro. Line ends are part of each text and differ between them.
 */
#include "messages.h"

namespace facelist {

// The compiler joins adjacent literals, so FACELIST_VERSION must itself expand to a string
// literal; a bare number would not compile.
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

// Ends in a bare LF, unlike the banner and usage texts with their CR LF.
std::string_view VersionText() { return "facelist " FACELIST_VERSION "\n"; }

// A const at namespace scope is private to its source file by default; the extern declarations in
// messages.h, included above, are what let other files link to these.
const std::string_view kLongNameMessage =
    " The filename you gave for the width table is longer than 8 characters.\r\n"
    "  This is very distressing.\r\n";
const std::string_view kNotFoundMessage =
    "\r\n Specified width table not found in this directory.\r\n";
const std::string_view kNoPathMessage = "\r\n Specified path for .WID file does not exist.\r\n";
// Ends without CR LF, as do kFormatMessage and kReadMessage, so whatever is printed next continues
// on the same line.
const std::string_view kOtherOpenMessage =
    "\r\nError:  FACELIST.EXE couldn't open the specified .WID file, but not for any\r\n"
    "of the usual reasons.  Are you snooping around on a network or something?";
const std::string_view kFormatMessage = "  This width table is not in Ventura 2.0/3.0 format.";
const std::string_view kCreateMessage =
    "\r\n Error:  could not create output file.  Write protected disk?\r\n";
// No other message fits a failed write; this one is worded like the create message.
const std::string_view kWriteMessage = "\r\n Error:  could not write output file.  Disk full?\r\n";
const std::string_view kReadMessage = "DOS Read error in FACELIST.EXE (should not occur!)";

}  // namespace facelist

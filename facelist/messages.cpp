/*
 * Defines the message texts as views of literals, so they can be returned and kept without
 * copying. The header's extern declarations give these constants external linkage; without that
 * include, const would keep them local here. None may be empty, since the run takes an empty
 * message for success.
 */
#include "messages.h"

namespace facelist {

const std::string_view kLongNameMessage =
    " The filename you gave for the width table is longer than 8 characters.\r\n"
    "  This is very distressing.\r\n";
const std::string_view kNotFoundMessage =
    "\r\n Specified width table not found in this directory.\r\n";
const std::string_view kNoPathMessage = "\r\n Specified path for .WID file does not exist.\r\n";
// Ends without a CR LF, as do the format and read messages, so what is printed next continues on
// the same line.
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

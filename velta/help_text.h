// The texts about VELTA itself: its --help and --version, the banner every
// other run begins with, and the usage text of a command line that names no
// transfer.
#pragma once

#include <string>

namespace velta {

// The "Usage:" lines, one for each form of the command line.
std::string ShortUsage();
// The usage lines, what velta does, then its arguments and notes.
std::string HelpText();
// "velta VERSION" and "Document suite SUITE_VERSION", a line each.
std::string VersionText();

// The empty line and the banner printed at start, CR LF line ends.
std::string BannerText();
// The DOS usage text, byte for byte, CR LF line ends.
std::string UsageText();

}  // namespace velta

#pragma once
// The texts about FACELIST itself: its --help and --version, the banner
// every other run begins with, and the usage text of a command line that
// names no width table.
#include <string>
#include <string_view>

namespace facelist {

// The "Usage:" lines, one for each form of the command line.
std::string ShortUsage();
// The usage lines, what facelist does, then its arguments and notes.
std::string HelpText();
// "facelist VERSION" and "Document suite SUITE_VERSION", a line each.
std::string VersionText();

// The empty line and the one-line banner printed at start, CR LF line ends.
std::string_view BannerText();
// The DOS usage text: an empty line, then nineteen lines, each with CR LF.
std::string_view UsageText();

}  // namespace facelist

#pragma once
// What Stylar says about itself: its usage, its help and its version.
#include <string>

namespace stylar {

// The Usage: lines alone, as a usage error shows them after its reason.
std::string ShortUsage();
// What --help prints: the usage, one line of what the program does, then a
// few on the full screen and on the report mode, with an example of each of
// its forms.
std::string HelpText();
// What --version prints: "stylar" and its own version, then on a second line
// "Document suite" and the suite's.
std::string VersionText();

}  // namespace stylar

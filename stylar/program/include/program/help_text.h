#pragma once
// What Stylar says about itself: its usage, its help and its version.
#include <string>

namespace stylar {

// The Usage: lines alone, as a usage error shows them after its reason.
std::string ShortUsage();
// What --help prints: the usage, a few lines on the program and on the
// report mode, with an example of each of its forms.
std::string HelpText();
// What --version prints: "stylar" and the version, with a line end.
std::string VersionText();

}  // namespace stylar

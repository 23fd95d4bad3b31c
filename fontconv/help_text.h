#pragma once
// What fontconv says of itself: its help, its usage and its version.

#include <string>

namespace fontconv {

// The whole of --help. Cannot fail.
std::string HelpText();
// The "Usage:" lines alone, as a usage error shows them. Cannot fail.
std::string ShortUsage();
// What --version prints. Cannot fail.
std::string VersionText();

}  // namespace fontconv

#pragma once
// What texfill says about itself: its help, its usage and its version.
#include <string>

namespace texfill {

// The whole help: the usage lines, a line of what texfill does, then its
// forms and options. Ends with a line end.
std::string HelpText();

// The usage lines alone, one per form, as a usage error shows them.
std::string ShortUsage();

// "texfill VERSION" and, on a second line, the suite's version.
std::string VersionText();

}  // namespace texfill

#pragma once
// What calendar says about itself: --help, --version and the short usage
// that follows a usage error.
#include <string>

namespace calendar {

// The whole --help text: the Usage: lines, what the program does, the
// parameters and options, and the table of country codes.
std::string HelpText();

// The Usage: lines alone, one for each form of the command line.
std::string ShortUsage();

// "calendar VERSION" and "Document suite VERSION", one line each.
std::string VersionText();

}  // namespace calendar

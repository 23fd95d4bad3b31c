#pragma once
// Names and words from the user as a message shows them.
#include <string>
#include <string_view>

namespace texfill {

// Returns text with each control character (below 32, and 127) shown as '?',
// so that a name can neither drive the terminal nor split a message's line.
// Cannot fail.
std::string ShownText(std::string_view text);

}  // namespace texfill

#pragma once
// Names and words from the command line as a message shows them.

#include <string>
#include <string_view>

namespace fontconv {

// Returns `text` with each control character (below 32, and 127) shown as
// "?", so that a name holding a line end still makes a one-line message.
// Cannot fail.
std::string ShownText(std::string_view text);

}  // namespace fontconv

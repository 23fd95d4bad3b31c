#pragma once
// Names and words from outside (the command line, a directory) as a line on
// standard error or the report's text form shows them: nothing in them can
// act on the terminal that shows the line, or split it.
#include <string>
#include <string_view>

namespace stylar {

// `text` with each control character shown as "?": the bytes below 20h, 7Fh,
// and the controls 80h to 9Fh in their UTF-8 form (C2h 80h to C2h 9Fh), which
// some terminals act on as they do on ESC. Every other byte stays. Cannot
// fail.
std::string ShownText(std::string_view text);

// `word` between single quotes as a usage error's reason quotes it, each
// control character (as ShownText finds them) written as \xNN for each of its
// bytes, so that the reason shows exactly what was typed. Cannot fail.
std::string QuotedWord(std::string_view word);

}  // namespace stylar

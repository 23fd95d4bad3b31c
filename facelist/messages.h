#pragma once
// Every text FACELIST prints, byte for byte.
#include <string_view>

namespace facelist {

// The empty line and the one-line banner printed at start.
std::string_view BannerText();

// The usage text: an empty line, then nineteen lines, each with CR LF.
std::string_view UsageText();

// "facelist" and the suite's version, with a line end.
std::string_view VersionText();

extern const std::string_view kLongNameMessage;
extern const std::string_view kNotFoundMessage;
extern const std::string_view kNoPathMessage;
extern const std::string_view kOtherOpenMessage;
extern const std::string_view kFormatMessage;
extern const std::string_view kCreateMessage;
extern const std::string_view kWriteMessage;
extern const std::string_view kReadMessage;

}  // namespace facelist

#pragma once
// The messages of a specimen run, byte for byte, as FACELIST prints them.
#include <string_view>

namespace facelist {

extern const std::string_view kLongNameMessage;
extern const std::string_view kNotFoundMessage;
extern const std::string_view kNoPathMessage;
extern const std::string_view kOtherOpenMessage;
extern const std::string_view kFormatMessage;
extern const std::string_view kCreateMessage;
extern const std::string_view kWriteMessage;
extern const std::string_view kReadMessage;

}  // namespace facelist

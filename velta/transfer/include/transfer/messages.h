// Every text a transfer prints, byte for byte, CR LF line ends included.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/dos_codes.h"

namespace velta {

// The lines, each followed by CR LF.
std::string CrLfLines(std::initializer_list<std::string_view> lines);

inline constexpr std::string_view kNotFoundText =
    "\r\n  Error:  Specified .CHP file not found in current directory.\r\n";
inline constexpr std::string_view kNoDirectoryText = "\r\n  Error:  No such directory.\r\n";
inline constexpr std::string_view kFormatText =
    "\r\n  Error:  Specified input files do not follow expected .CHP format.\r\n";
inline constexpr std::string_view kVersionText =
    "\r\n  Error:  One or both files are not in VP version 2/3 format.\r\n";
inline constexpr std::string_view kReadErrorText =
    "DOS Read error in VELTA (should not occur!)\r\n";
inline constexpr std::string_view kWriteErrorText =
    "DOS Write error in VELTA (should not occur!)\r\n";
inline constexpr std::string_view kPromptText = "\r\n    (Please type a, b, or c) ...";
inline constexpr std::string_view kAfterAnswerText = "\r\n\r\n";

// An open failure other than not found or no such directory, and a failed
// create: each ends with the code character, '0' plus the code.
std::string OpenFailureText(DosCode code);
std::string CreateFailureText(DosCode code);
// The missing-feature error; feature is "footnote", "header" or "footer",
// enabled_what is "footnotes", "headers" or "footers".
std::string MissingFeatureText(std::string_view feature, std::string_view enabled_what);
// The page question up to and including the first prompt.
std::string PageQuestionText(std::uint8_t model_page, std::uint8_t second_page);
std::string ClosingText(std::string_view final_name, std::string_view backup_name);

}  // namespace velta

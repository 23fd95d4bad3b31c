#pragma once
// TEXFILL's dialogue: asks for a file name, a length in K, a headline and
// spacing, writes the greeked file with its running total shown, and offers
// another file.
#include <cstdint>
#include <string>
#include <string_view>

#include "block_chooser.h"
#include "console.h"
#include "file_system.h"
#include "greeked_text.h"

namespace texfill {

inline constexpr std::string_view kTitle = "TEXFILL -- The Greeked Text Utility";
inline constexpr std::string_view kNamePrompt = "Filename for output file (include Extension): ";
inline constexpr std::string_view kLengthPrompt =
    "Enter length of desired output file (in K, e.g.: 10.1): ? ";
inline constexpr std::string_view kHeadlinePrompt = "Do you want a headline (Y/N)? ";
inline constexpr std::string_view kSpacingPrompt =
    "Do you want a blank space between paragraphs (Y/N)? ";
inline constexpr std::string_view kTotalLabel = "Total file length: ";
inline constexpr std::string_view kAnotherPrompt = "Create another greeked file (Y/N) ";
inline constexpr std::string_view kRedo = "Redo from start";

struct RunResult {
  int exit_code = 0;
  std::string message;  // empty after a normal end; else for standard error
  int error = 0;        // the errno behind the failure, 0 when none
};

// A count in the form of numeric output: a space for the sign, the digits,
// a space (347 gives " 347 ").
std::string FormatCount(uint64_t count);

// Runs cycles until the user declines another file or the input ends; both
// clear the screen and give exit code 0. A failure of the file system ends
// the run at once with exit code 1 and the failure's message. The running
// total of a file is always shown in full once the file is written.
RunResult RunTexfill(Console& console, FileSystem& files, BlockChooser& chooser);

}  // namespace texfill

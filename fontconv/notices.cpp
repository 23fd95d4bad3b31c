/*
 * Keeps two fixed texts scrambled in the program's data and hands out clear copies. Compile-time
 * functions check each text against its block size and scramble it into a constant; at run time
 * the two public functions copy that constant and unscramble the copy. No call changes shared
 * state, so their order does not matter.
 */
#include "notices.h"

#include <string_view>

#include "unscramble.h"

namespace fontconv {
namespace {

// The texts live only inside these compile-time functions: a named constant
// holding them would carry the clear text into the program's debug data.
consteval std::array<std::uint8_t, kStartupNoticeSize> StoredStartupNotice() {
  // Written before the first prompt; sized so that it fills the block exactly.
  constexpr char kText[] =
      "\n"
      "fontconv - PostScript Type 1 font converter\n"
      "\n"
      "This program does two jobs for one Type 1 font, in this order:\n"
      "\n"
      "  1. It reads the font's AFM metric file and writes a Windows Printer\n"
      "     Font Metrics file (PFM) for it.\n"
      "  2. It converts the font's outline from the Macintosh resource form\n"
      "     (the POST resources of the printer font's resource fork, copied\n"
      "     into a plain file) into a PC font file: binary (PFB) or\n"
      "     hexadecimal ASCII.\n"
      "\n"
      "Answer each prompt with a file name and press Enter:\n"
      "\n"
      "  - Press Enter alone at the AFM prompt to skip the metric file and go\n"
      "    on to the outline; press Enter alone at the outline prompt to end.\n"
      "  - An output file that exists already is replaced only when you\n"
      "    answer y or Y to the overwrite question; any other answer asks\n"
      "    for another output name.\n"
      "  - For the outline, answer B for a binary PFB file or A for a\n"
      "    hexadecimal ASCII file (hex digits).\n"
      "\n"
      "Names are used exactly as typed, with their letter case and path.\n"
      "A font file in error is reported on the error output and skipped.\n"
      "\n";
  // sizeof counts the terminating NUL, which the block does not hold, so one is taken off. A text
  // of another length stops the build until kStartupNoticeSize is changed with it.
  static_assert(sizeof kText - 1 == kStartupNoticeSize);
  return Scramble<kStartupNoticeSize>(kText);
}

consteval std::array<std::uint8_t, kCopyrightFieldSize> StoredCopyrightField() {
  constexpr char kText[] = "PFM written by fontconv from the font's AFM file";
  // Here the NUL counts: 48 characters and the terminator make 49 of 60 bytes.
  static_assert(sizeof kText <= kCopyrightFieldSize);
  return Scramble<kCopyrightFieldSize>(kText);
}

constexpr auto kStoredStartup = StoredStartupNotice();
constexpr auto kStoredCopyright = StoredCopyrightField();

}  // namespace

std::array<std::uint8_t, kStartupNoticeSize> StartupNotice() {
  // A writable copy, so the stored block stays scrambled for the next call.
  auto text = kStoredStartup;
  Unscramble(text.data(), text.size());
  return text;
}

std::array<std::uint8_t, kCopyrightFieldSize> CopyrightField() {
  auto field = kStoredCopyright;
  // The whole field is unscrambled, as the padding went through Scramble too.
  Unscramble(field.data(), field.size());
  return field;
}

}  // namespace fontconv

/*
 * Looks up key sequences in the terminfo entry that curses has loaded and pairs each with its scan
 * code, in the form KeyDecoder's constructor takes.
 */
#include "platform/terminfo_caps.h"

#include <cstdint>
#include <utility>

// Must come before the curses headers, which check it when declaring their wide-character
// functions.
#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>
#include <ncursesw/term.h>

#include "platform/key_codes.h"

namespace stylar {

const char* StringCap(const char* name) {
  // tigetstr needs the terminal set up first; the cast serves curses declarations that take a
  // plain char*.
  char* cap = tigetstr(const_cast<char*>(name));
  // curses answers -1 for a name that is no string capability.
  return (cap == nullptr || cap == reinterpret_cast<char*>(-1)) ? nullptr : cap;
}

std::vector<KeyDecoder::Sequence> DescribedKeys() {
  const std::pair<const char*, uint8_t> caps[] = {
      {"kf1", kScanF1},        {"kf2", kScanF2},     {"kf3", kScanF3},      {"kf4", kScanF4},
      {"kf5", kScanF5},        {"kf6", kScanF6},     {"kf7", kScanF7},      {"kf8", kScanF8},
      {"kf9", kScanF9},        {"kf10", kScanF10},   {"khome", kScanHome},  {"kcuu1", kScanUp},
      {"kpp", kScanPgUp},      {"kcub1", kScanLeft}, {"kcuf1", kScanRight}, {"kend", kScanEnd},
      {"kcud1", kScanDown},    {"knp", kScanPgDn},   {"kich1", kScanIns},   {"kdch1", kScanDel},
      {"kEND5", kScanCtrlEnd},
  };
  std::vector<KeyDecoder::Sequence> keys;
  // Keys the terminal lacks are left out, so the result may be empty.
  for (const auto& [name, scan] : caps)
    if (const char* seq = StringCap(name)) keys.emplace_back(seq, scan);
  return keys;
}

}  // namespace stylar

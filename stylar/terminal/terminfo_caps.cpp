/*
 * Asks the terminfo library what the terminal named by TERM can do. TerminalRefusal loads the
 * description itself, turns it into a one-line reason or an empty string, and drops it again, so
 * it can run before curses starts. StringCap and DescribedKeys read whichever description is
 * current, so one must be loaded before they are called.
 */
#include "terminal/terminfo_caps.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <utility>

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>
#include <ncursesw/term.h>

#include "platform/key_codes.h"

namespace stylar {

const char* StringCap(const char* name) {
  char* cap = tigetstr(const_cast<char*>(name));
  // curses answers -1 for a name that is no string capability.
  return (cap == nullptr || cap == reinterpret_cast<char*>(-1)) ? nullptr : cap;
}

std::string NamedTerminalType() {
  const char* type = std::getenv("TERM");
  // Bytes that a terminal would act on are shown as "?".
  std::string shown;
  // An unset TERM reads as empty here, and the name is cut at 64 characters.
  for (const char* p = type != nullptr ? type : ""; *p != '\0' && shown.size() < 64; ++p)
    shown += (*p >= 0x20 && *p < 0x7F) ? *p : '?';
  return "the terminal type \"" + shown + "\"";
}

std::string TerminalRefusal() {
  const char* type = std::getenv("TERM");
  if (type == nullptr) return "stylar: TERM is not set";
  if (*type == '\0') return "stylar: TERM is empty";
  const std::string name = "stylar: " + NamedTerminalType() + " ";
  int status = 0;
  // Given a status pointer, setupterm returns its failure; with a null one it would print a
  // message and exit the program.
  if (setupterm(type, STDOUT_FILENO, &status) != OK) return name + "is unknown";
  // Reduced to bools at once, since the strings belong to the description that del_curterm frees.
  const bool places_cursor = StringCap("cup") != nullptr;
  const bool clears = StringCap("clear") != nullptr || StringCap("ed") != nullptr;
  // The description read here is dropped; curses reads it again for itself.
  del_curterm(cur_term);
  if (!places_cursor) return name + "cannot place the cursor (it has no cursor addressing)";
  if (!clears) return name + "cannot clear the screen";
  return std::string();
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
  // A key the description lacks is skipped, so the list may be shorter than the table, even empty.
  for (const auto& [name, scan] : caps)
    if (const char* seq = StringCap(name)) keys.emplace_back(seq, scan);
  return keys;
}

}  // namespace stylar

/*
 * Checks the bytes that load the PC's sixteen colours into a terminal's palette, and which
 * terminal types are judged fit for it. The first test hands PcPaletteBytes two setting strings
 * directly; the second loads real descriptions by name, so the terminfo database must hold them.
 */
#include "terminal/palette_load.h"

#include <gtest/gtest.h>

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>
#include <ncursesw/term.h>
#include <unistd.h>

#include <string>

namespace stylar {
namespace {

// The colour-setting strings of two descriptions, as terminfo holds them.
constexpr char kXtermInitc[] =
    "\033]4;%p1%d;rgb:%p2%{255}%*%{1000}%/%2.2X/%p3%{255}%*%{1000}%/%2.2X/"
    "%p4%{255}%*%{1000}%/%2.2X\033\\";
// Both strings take channels from 0 to 1000 and scale them back by 255 / 1000 in whole numbers.
// For 55h (85) a channel of 333 would come back as 84, while 334 gives 85, so the conversion must
// round up there.
constexpr char kLinuxInitc[] =
    "\033]P%p1%x%p2%{255}%*%{1000}%/%02x%p3%{255}%*%{1000}%/%02x%p4%{255}%*%{1000}%/%02x";

// The search resumes one character after each match, so overlapping matches would count too.
int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

TEST(PcPaletteBytes, SetsEachAnsiNumberToThePcColourShownThereExactly) {
  const std::string xterm = PcPaletteBytes(kXtermInitc);
  const std::string linux_console = PcPaletteBytes(kLinuxInitc);
  EXPECT_EQ(Count(xterm, "\033]4;"), 16);
  EXPECT_EQ(Count(linux_console, "\033]P"), 16);
  const struct {
    const char* xterm;
    const char* linux_console;
  } entries[] = {
      {"\033]4;0;rgb:00/00/00\033\\", "\033]P0000000"},   // black
      {"\033]4;4;rgb:00/00/AA\033\\", "\033]P40000aa"},   // the PC's blue is ANSI 4
      {"\033]4;1;rgb:AA/00/00\033\\", "\033]P1aa0000"},   // and its red ANSI 1
      {"\033]4;3;rgb:AA/55/00\033\\", "\033]P3aa5500"},   // brown, not dark yellow
      {"\033]4;7;rgb:AA/AA/AA\033\\", "\033]P7aaaaaa"},   // light grey
      {"\033]4;8;rgb:55/55/55\033\\", "\033]P8555555"},   // dark grey: 55h comes back whole
      {"\033]4;11;rgb:FF/FF/55\033\\", "\033]Pbffff55"},  // yellow
      {"\033]4;15;rgb:FF/FF/FF\033\\", "\033]Pfffffff"},  // white
  };
  for (const auto& entry : entries) {
    // The + 1 skips the ESC byte, which would otherwise reach the terminal in a failure message.
    EXPECT_NE(xterm.find(entry.xterm), std::string::npos) << entry.linux_console + 1;
    EXPECT_NE(linux_console.find(entry.linux_console), std::string::npos)
        << entry.linux_console + 1;
  }
  // A null setting string yields no bytes.
  EXPECT_EQ(PcPaletteBytes(nullptr), "");
}

TEST(CanLoadPalette, OnlyWhereTheColoursCanBeSetAndPutBack) {
  const struct {
    const char* term;
    bool loads;
  } cases[] = {
      {"xterm-16color", true},
      {"linux", true},
      {"xterm-256color", true},
      {"xterm", false},
      {"vt100", false},
      {"ansi", false},
  };
  for (const auto& c : cases) {
    int status = 0;
    ASSERT_EQ(setupterm(const_cast<char*>(c.term), -1, &status), OK) << c.term;
    // CanLoadPalette takes no argument, so setupterm must first make the description under test
    // the current one.
    EXPECT_EQ(CanLoadPalette(), c.loads) << c.term;
    del_curterm(cur_term);
  }
}

}  // namespace
}  // namespace stylar

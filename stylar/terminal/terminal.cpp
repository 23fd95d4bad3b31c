#include "terminal/terminal.h"

#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

#include "platform/cp437.h"
#include "terminal/cell_style.h"
#include "terminal/exit_screen.h"
#include "terminal/palette_load.h"
#include "terminal/terminal_modes.h"
#include "terminal/terminfo_caps.h"

namespace stylar {
namespace {

// How many colours the terminal has, by the number its description gives.
ColourDepth DepthOf(int colours) {
  if (colours >= 1 << 24) return ColourDepth::kDirect;
  if (colours >= 256) return ColourDepth::kTwoFiftySix;
  return colours >= 16 ? ColourDepth::kSixteen : ColourDepth::kEight;
}

// The number curses is given for a colour of the style. A direct-colour
// description takes the RGB value itself, except that its first numbers (8,
// 16 or 256 of them, by the description) stand for the palette: a colour
// with no red and no green is sent with a red of 1.
int CursesColour(int colour, ColourDepth depth) {
  if (depth == ColourDepth::kDirect && colour < 0x100) return colour | 0x010000;
  return colour;
}

void WriteOut(const std::string& bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(STDOUT_FILENO, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    p += n;
    left -= static_cast<size_t>(n);
  }
}

}  // namespace

volatile sig_atomic_t Terminal::resized_ = 0;

void Terminal::NoteResize(int) { resized_ = 1; }

int64_t MonotonicMillis() {
  struct timespec now;
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

std::unique_ptr<Terminal> Terminal::Open(std::string& error) {
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    error = "stylar: needs a terminal on standard input and output";
    return nullptr;
  }
  std::unique_ptr<Terminal> terminal(new Terminal());
  if (!terminal->Start(error)) return nullptr;
  return terminal;
}

bool Terminal::Start(std::string& error) {
  std::setlocale(LC_ALL, "");
  // The glyphs of code page 437 need a Unicode character set.
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
  // The size is the terminal's own, whatever LINES and COLUMNS say.
  use_env(FALSE);
  use_tioctl(TRUE);
  // Refused before anything is done to the terminal: it stays as it was.
  error = TerminalRefusal();
  if (!error.empty()) return false;
  terminal_modes::InstallHandlers();
  if (!terminal_modes::SaveModes(STDIN_FILENO)) {
    error = "stylar: cannot read the terminal's modes";
    return false;
  }
  set_escdelay(kEscapeDelayMillis);
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    terminal_modes::RunUndo();
    error = "stylar: curses cannot start on " + NamedTerminalType();
    return false;
  }
  open_ = true;
  if (const char* cap = StringCap("rmcup")) terminal_modes::RegisterUndo(cap);
  if (const char* cap = StringCap("cnorm")) terminal_modes::RegisterUndo(cap);
  if (const char* cap = StringCap("sgr0")) terminal_modes::RegisterUndo(cap);
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  colour_ = has_colors();
  if (colour_) {
    start_color();
    depth_ = DepthOf(COLORS);
    // Every cell names its colours; the terminal's own, left to pair 0, need
    // not be set again after each update (ten bytes a key).
    if (depth_ == ColourDepth::kTwoFiftySix || depth_ == ColourDepth::kDirect) use_default_colors();
    // With 8 or 16 colours the theme's would show: the PC's are loaded
    // instead where they can be put back, at exit and on a signal.
    if ((depth_ == ColourDepth::kEight || depth_ == ColourDepth::kSixteen) && CanLoadPalette() &&
        terminal_modes::RegisterUndo(StringCap("oc")))
      WriteOut(PcPaletteBytes(StringCap("initc")));
  }
  // Without a way to hide it, the cursor is parked on one cell instead.
  can_hide_cursor_ = StringCap("civis") != nullptr;
  decoder_ = std::make_unique<KeyDecoder>(DescribedKeys());
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = NoteResize;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGWINCH, &action, nullptr);
  full_repaint_ = true;
  return true;
}

Terminal::~Terminal() { Close(); }

short Terminal::PairFor(uint8_t attr, const CellStyle& style) {
  // With 8 colours a bright foreground is its dark one drawn bold: the same
  // pair, so that the 64 pairs such terminals have are enough.
  short& pair = pairs_[attr & (depth_ == ColourDepth::kEight ? 0x77 : 0x7F)];
  if (pair == 0) {
    if (next_pair_ >= COLOR_PAIRS) return 0;  // out of pairs: the terminal's default
    if (init_extended_pair(
            next_pair_, CursesColour(style.fg, depth_), CursesColour(style.bg, depth_)) != OK)
      return 0;
    pair = next_pair_++;
  }
  return pair;
}

void Terminal::Repaint() {
  full_repaint_ = true;
  clearok(stdscr, TRUE);
}

void Terminal::ShowCursor(bool shown) {
  const int visibility = shown ? 1 : 0;
  if (visibility == shown_visibility_) return;
  curs_set(visibility);
  // A hidden cursor need not be moved after each update; one that cannot be
  // hidden is moved to where it is parked.
  leaveok(stdscr, shown || !can_hide_cursor_ ? FALSE : TRUE);
  shown_visibility_ = visibility;
}

void Terminal::ParkCursor(int rows, int cols) {
  if (!can_hide_cursor_) move(rows - 1, cols - 1);
}

void Terminal::ShowTooSmall() {
  erase();
  // The cursor would stand at the end of the message.
  ShowCursor(false);
  char text[160];
  std::snprintf(text,
                sizeof text,
                "Stylar needs a terminal of at least 80 x 25 characters; this one is %d x %d. "
                "Please make it larger.",
                COLS,
                LINES);
  // Word-wrapped to the width there is.
  int width = COLS > 0 ? COLS : 1;
  int row = 0;
  const char* p = text;
  while (*p && row < LINES) {
    int len = static_cast<int>(std::strlen(p));
    int take = len <= width ? len : width;
    if (take < len) {
      int cut = take;
      while (cut > 0 && p[cut] != ' ') --cut;
      if (cut > 0) take = cut;
    }
    mvaddnstr(row++, 0, p, take);
    p += take;
    while (*p == ' ') ++p;
  }
  ParkCursor(LINES, COLS);
  refresh();
}

void Terminal::Update() {
  if (!open_) return;
  if (resized_) {
    resized_ = 0;
    struct winsize ws;
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
      resizeterm(ws.ws_row, ws.ws_col);
    Repaint();
  }
  SetTerminalSize(LINES, COLS);
  if (TooSmall()) {
    // The message is drawn once for each size; screen memory waits.
    if (!was_small_ || full_repaint_) ShowTooSmall();
    was_small_ = true;
    full_repaint_ = false;
    shown_changes_ = Changes();
    return;
  }
  if (was_small_) {
    was_small_ = false;
    Repaint();
  }
  // Nothing written since the last update: nothing to send.
  if (!full_repaint_ && Changes() == shown_changes_) return;
  shown_changes_ = Changes();
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenCols; ++col) {
      int i = Index(row, col);
      Cell cell = screen_[i];
      if (!full_repaint_ && cell == shown_[i]) continue;
      shown_[i] = cell;
      CellStyle style = StyleForAttribute(cell.attr, depth_);
      attr_t attrs = A_NORMAL;
      if (style.bold) attrs |= A_BOLD;
      if (style.blink) attrs |= A_BLINK;
      if (style.reverse) attrs |= A_REVERSE;
      if (style.underline) attrs |= A_UNDERLINE;
      wchar_t glyph[2] = {static_cast<wchar_t>(style.blank ? U' ' : Cp437ToUnicode(cell.ch)), 0};
      short pair = colour_ ? PairFor(cell.attr, style) : 0;
      cchar_t cc;
      setcchar(&cc, glyph, attrs, pair, nullptr);
      mvadd_wch(row - 1, col - 1, &cc);
    }
  }
  full_repaint_ = false;
  ShowCursor(CursorShown());
  if (CursorShown()) {
    move(std::clamp(CursorRow(), 1, kScreenRows) - 1, std::clamp(CursorCol(), 1, kScreenCols) - 1);
  } else {
    ParkCursor(kScreenRows, kScreenCols);
  }
  refresh();
}

void Terminal::Tone(int, int) { Bell(); }

void Terminal::Bell() {
  Update();
  beep();
}

void Terminal::Delay(int millis) {
  Update();
  struct timespec pause = {millis / 1000, (millis % 1000) * 1000000L};
  while (::nanosleep(&pause, &pause) != 0 && errno == EINTR) {
  }
}

void Terminal::BreakOut() {
  // Ctrl-Break leaves the screen as it is and writes "^C" below it.
  Close();
  WriteOut("\033[25;1H\r\n^C\r\n");
  std::signal(SIGINT, SIG_DFL);
  std::raise(SIGINT);
  std::_Exit(130);
}

void Terminal::Close() {
  if (!open_) return;
  Update();
  bool small = TooSmall();
  open_ = false;
  endwin();
  terminal_modes::RunUndo();
  if (small) return;  // the exit screen would not fit
  // curses has left its screen: screen memory goes onto the terminal's own,
  // what the exit screen leaves blank in the terminal's own colours.
  WriteOut(ExitScreenBytes(*this, depth_, kStartupTextAttr));
}

}  // namespace stylar

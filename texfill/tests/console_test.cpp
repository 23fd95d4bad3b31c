/*
 * Drives the plain console and the terminal console with typed lines from a temporary file and
 * compares the exact bytes they put out. Answers reach a console through a LineInput on the file's
 * descriptor, and its output goes through a ScreenStream into a string. That string is compared
 * only after a ReadLine, Finish or Flush, since text may still be held back before then.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "clock.h"
#include "fakes.h"
#include "line_input.h"
#include "plain_console.h"
#include "screen_stream.h"
#include "terminal_console.h"

namespace texfill {
namespace {

// Typed lines, as a file on a descriptor.
class ScriptedInput {
 public:
  explicit ScriptedInput(const std::string& bytes) : file_(std::tmpfile()) {
    std::fwrite(bytes.data(), 1, bytes.size(), file_);
    // LineInput reads the descriptor and not the FILE, so the bytes must leave the stdio buffer
    // first.
    std::fflush(file_);
    // The descriptor shares its position with the FILE; without this the first read would start at
    // the end.
    std::rewind(file_);
  }
  ~ScriptedInput() { std::fclose(file_); }
  int fd() const { return fileno(file_); }

 private:
  std::FILE* file_;
};

TEST(PlainConsole, StartsALineWhereverANewPositionBegins) {
  ScriptedInput typed("out.txt\n");
  LineInput input(typed.fd());
  std::string shown;
  {
    ScreenStream screen(&shown);
    ManualClock clock;
    PlainConsole console(screen, input, clock);
    console.ClearScreen();
    console.MoveTo(3, 22);
    console.Write("Title");
    console.MoveTo(10, 10);
    console.ClearToEndOfLine();
    console.Write("Name: ");
    EXPECT_EQ(console.ReadLine(), "out.txt");
    // The clock stands still, so the second total falls within the interval of the first and is
    // held back until a later call brings it out.
    console.ShowProgress(25, 1, "Total  138 ");
    console.ShowProgress(25, 1, "Total  346 ");
    // The only typed line is used up; end of input gives nullopt, not an empty string.
    EXPECT_EQ(console.ReadLine(), std::nullopt);
    console.ClearScreen();
    console.Finish();
  }
  // Clearing leaves no bytes, and a move ends the line only if something stands on it: none before
  // "Title", one after it.
  EXPECT_EQ(shown, "Title\nName: \nTotal  138 \nTotal  346 \n");
}

// A terminal console of a given type, on typed lines, drawing into a string.
struct TerminalRig {
  explicit TerminalRig(const std::string& bytes = "") : typed(bytes), input(typed.fd()) {}
  std::unique_ptr<TerminalConsole> Open(const char* term) {
    return TerminalConsole::Open(term, typed.fd(), screen, input, clock);
  }

  // Members are built in this order: input needs the descriptor of typed, and screen needs shown.
  ScriptedInput typed;
  LineInput input;
  std::string shown;
  ScreenStream screen{&shown};
  SteadyClock clock;
};

TEST(TerminalConsole, PlacesTextThroughTheTerminalDescription) {
  TerminalRig rig("answer\n");
  auto console = rig.Open("xterm");
  ASSERT_NE(console, nullptr);
  console->ClearScreen();
  console->MoveTo(3, 22);
  console->Write("Title");
  console->MoveTo(12, 10);
  console->ClearToEndOfLine();
  EXPECT_EQ(console->ReadLine(), "answer");
  // Rows and columns count from 1, so MoveTo(3, 22) becomes ESC [3;22H.
  EXPECT_EQ(rig.shown, "\x1b[H\x1b[2J\x1b[3;22HTitle\x1b[12;10H\x1b[K");
}

TEST(TerminalConsole, LeavesOutPaddingDelays) {
  TerminalRig rig;
  // This description asks for delays after clearing and moving the cursor.
  auto console = rig.Open("vt100");
  ASSERT_NE(console, nullptr);
  console->ClearScreen();
  console->MoveTo(25, 1);
  console->Finish();
  EXPECT_EQ(rig.shown, "\x1b[H\x1b[J\x1b[25;1H\r\n");
}

TEST(TerminalConsole, RefusesATerminalThatCannotPlaceTheCursor) {
  TerminalRig rig;
  // "dumb" has a description but no cursor movement in it; the next name has no description.
  EXPECT_EQ(rig.Open("dumb"), nullptr);
  EXPECT_EQ(rig.Open("no-such-terminal-type"), nullptr);
}

TEST(TerminalConsole, MergesQuickUpdatesButAlwaysShowsTheLast) {
  TerminalRig rig;
  auto console = rig.Open("xterm");
  ASSERT_NE(console, nullptr);
  // This runs on the real clock, so the number shown depends on the machine and the bounds below
  // are loose.
  for (int i = 1; i <= 10000; ++i) console->ShowProgress(25, 1, "T " + std::to_string(i) + " ");
  console->MoveTo(22, 10);
  rig.screen.Flush();
  const std::string& shown = rig.shown;
  size_t shows = 0;
  for (size_t at = shown.find("\x1b[25;1H"); at != std::string::npos;
       at = shown.find("\x1b[25;1H", at + 1))
    ++shows;
  EXPECT_GE(shows, 1u);
  EXPECT_LT(shows, 10000u);
  // The last update comes out before the cursor moves on.
  EXPECT_NE(shown.find("\x1b[25;1HT 10000 \x1b[22;10H"), std::string::npos);
}

}  // namespace
}  // namespace texfill

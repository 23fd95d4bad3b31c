#include <gtest/gtest.h>

#include <cstdio>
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
    std::fflush(file_);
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
    console.ShowProgress(25, 1, "Total  138 ");
    console.ShowProgress(25, 1, "Total  346 ");
    EXPECT_EQ(console.ReadLine(), std::nullopt);
    console.ClearScreen();
    console.Finish();
  }
  EXPECT_EQ(shown, "Title\nName: \nTotal  138 \nTotal  346 \n");
}

TEST(TerminalConsole, PlacesTextThroughTheTerminalDescription) {
  ScriptedInput typed("answer\n");
  LineInput input(typed.fd());
  std::string shown;
  ScreenStream screen(&shown);
  SteadyClock clock;
  auto console = TerminalConsole::Open("xterm", typed.fd(), screen, input, clock);
  ASSERT_NE(console, nullptr);
  console->ClearScreen();
  console->MoveTo(3, 22);
  console->Write("Title");
  console->MoveTo(12, 10);
  console->ClearToEndOfLine();
  EXPECT_EQ(console->ReadLine(), "answer");
  EXPECT_EQ(shown, "\x1b[H\x1b[2J\x1b[3;22HTitle\x1b[12;10H\x1b[K");
}

TEST(TerminalConsole, LeavesOutPaddingDelays) {
  ScriptedInput typed("");
  LineInput input(typed.fd());
  std::string shown;
  ScreenStream screen(&shown);
  SteadyClock clock;
  // This description asks for delays after clearing and moving the cursor.
  auto console = TerminalConsole::Open("vt100", typed.fd(), screen, input, clock);
  ASSERT_NE(console, nullptr);
  console->ClearScreen();
  console->MoveTo(25, 1);
  console->Finish();
  EXPECT_EQ(shown, "\x1b[H\x1b[J\x1b[25;1H\r\n");
}

TEST(TerminalConsole, RefusesATerminalThatCannotPlaceTheCursor) {
  ScriptedInput typed("");
  LineInput input(typed.fd());
  std::string shown;
  ScreenStream screen(&shown);
  SteadyClock clock;
  EXPECT_EQ(TerminalConsole::Open("dumb", typed.fd(), screen, input, clock), nullptr);
  EXPECT_EQ(TerminalConsole::Open("no-such-terminal-type", typed.fd(), screen, input, clock),
            nullptr);
}

TEST(TerminalConsole, MergesQuickUpdatesButAlwaysShowsTheLast) {
  ScriptedInput typed("");
  LineInput input(typed.fd());
  std::string shown;
  ScreenStream screen(&shown);
  SteadyClock clock;
  auto console = TerminalConsole::Open("xterm", typed.fd(), screen, input, clock);
  ASSERT_NE(console, nullptr);
  for (int i = 1; i <= 10000; ++i) console->ShowProgress(25, 1, "T " + std::to_string(i) + " ");
  console->MoveTo(22, 10);
  screen.Flush();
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

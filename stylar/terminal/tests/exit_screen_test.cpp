#include "terminal/exit_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fakes.h"

namespace stylar {
namespace {

TEST(ExitScreenBytes, DrawsEveryRowInItsColoursThenPlacesTheCursor) {
  HeadlessConsole pc;
  pc.ClearScreen(Cell{' ', 0x07});
  pc.PutCell(1, 1, {0xC9, 0x1F});  // a double frame's corner, bright white on blue
  pc.PutCell(1, 2, {'S', 0x1F});
  pc.PutCell(2, 1, {'b', 0x9E});  // blinking yellow on blue
  pc.PlaceCursor(21, 1);
  const std::string out = ExitScreenBytes(pc, ColourDepth::kSixteen);
  EXPECT_TRUE(
      out.starts_with("\033[0m\033[H\033[2J"
                      "\033[1;1H\033[0;97;44m\xE2\x95\x94S\033[0;37;40m   "))
      << out.substr(0, 60);
  EXPECT_NE(out.find("\033[2;1H\033[0;93;44;5mb\033[0;37;40m "), std::string::npos);
  EXPECT_NE(out.find("\033[25;1H\033[0;37;40m" + std::string(80, ' ')), std::string::npos);
  EXPECT_TRUE(out.ends_with(std::string(80, ' ') + "\033[0m\033[21;1H"));
}

TEST(ExitScreenBytes, FewerColoursShowBoldOrTheMonochromeLook) {
  HeadlessConsole pc;
  pc.ClearScreen(Cell{'x', 0x70});
  pc.PutCell(1, 2, {'y', 0x1F});
  pc.PutCell(1, 3, {'z', 0x00});
  // Eight colours: bright white is bold white; 00h is black on black.
  const std::string eight = ExitScreenBytes(pc, ColourDepth::kEight);
  EXPECT_NE(eight.find("\033[1;1H\033[0;30;47mx\033[0;37;44;1my\033[0;30;40mz"), std::string::npos);
  // No colours: 70h reverse, 1Fh bright, 00h a blank.
  const std::string mono = ExitScreenBytes(pc, ColourDepth::kNone);
  EXPECT_NE(mono.find("\033[1;1H\033[0;7mx\033[0;1my\033[0m "), std::string::npos);
}

TEST(ExitScreenBytes, TwoFiftySixAndDirectColourSetThePcsColours) {
  HeadlessConsole pc;
  pc.ClearScreen(Cell{'x', 0x1F});
  pc.PutCell(1, 2, {'y', 0x06});
  EXPECT_NE(ExitScreenBytes(pc, ColourDepth::kTwoFiftySix)
                .find("\033[1;1H\033[0;38;5;231;48;5;19mx\033[0;38;5;130;48;5;16my"),
            std::string::npos);
  EXPECT_NE(ExitScreenBytes(pc, ColourDepth::kDirect)
                .find("\033[1;1H\033[0;38;2;255;255;255;48;2;0;0;170mx"
                      "\033[0;38;2;170;85;0;48;2;0;0;0my"),
            std::string::npos);
}

// What the exit screen leaves blank, cleared in the start-up attribute, is
// the terminal's own: on a light theme, or a window larger than 80 x 25, no
// black block stays behind. Anything else keeps its colours.
TEST(ExitScreenBytes, BlanksInTheStartupAttributeTakeTheTerminalsOwnColours) {
  HeadlessConsole pc;
  pc.ClearScreen(Cell{' ', 0x07});
  pc.PutCell(2, 3, {'x', 0x07});  // a character in it is still drawn in it
  pc.PutCell(2, 4, {' ', 0x1F});  // a blank of the version box keeps its blue
  const struct {
    ColourDepth depth;
    const char* grey_x;
    const char* blue_blank;
  } cases[] = {
      {ColourDepth::kSixteen, "\033[0;37;40mx", "\033[0;97;44m "},
      {ColourDepth::kEight, "\033[0;37;40mx", "\033[0;37;44;1m "},
      {ColourDepth::kTwoFiftySix, "\033[0;38;5;248;48;5;16mx", "\033[0;38;5;231;48;5;19m "},
      {ColourDepth::kDirect,
       "\033[0;38;2;170;170;170;48;2;0;0;0mx",
       "\033[0;38;2;255;255;255;48;2;0;0;170m "},
  };
  for (const auto& c : cases) {
    const std::string out = ExitScreenBytes(pc, c.depth, kStartupTextAttr);
    const std::string blank_row = "\033[0m" + std::string(80, ' ');
    EXPECT_NE(out.find("\033[1;1H" + blank_row + "\033[2;1H"), std::string::npos) << c.grey_x;
    EXPECT_NE(out.find("\033[2;1H\033[0m  " + std::string(c.grey_x) + c.blue_blank + "\033[0m" +
                       std::string(76, ' ') + "\033[3;1H"),
              std::string::npos)
        << c.grey_x;
    EXPECT_TRUE(out.ends_with(blank_row + "\033[0m\033[1;1H")) << c.grey_x;
  }
}

}  // namespace
}  // namespace stylar

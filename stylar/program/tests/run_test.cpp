// The run of the full screen from the command line, on the System given:
// its PC taken and given back, or its refusal.
#include "program/run.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fake_system.h"
#include "support/fakes.h"

namespace stylar {
namespace {

TEST(Run, NoWordsRunTheFullScreenOnTheSystemsPcAndGiveItBack) {
  MemoryFileSystem files("none", "");
  ScriptedConsole pc;
  pc.Key(kKeyEsc);  // on the title screen: straight to the exit screen
  FakeSystem system(files);
  system.GiveScreen(pc);
  EXPECT_EQ(stylar::Run({}, system), 0);
  EXPECT_EQ(pc.TextAt(11, 31, 18), "Tarnfield Software");
  EXPECT_EQ(system.ScreensClosed(), 1);
  EXPECT_EQ(system.OutText() + system.ErrText(), "");
}

TEST(Run, WithoutATerminalTheFullScreenIsRefusedInOneLine) {
  MemoryFileSystem files("none", "");
  FakeSystem system(files);
  EXPECT_EQ(stylar::Run({"notes.txt"}, system), 1);
  EXPECT_EQ(system.ErrText(), "stylar: needs a terminal on standard input and output\n");
  EXPECT_EQ(system.OutText(), "");
  EXPECT_EQ(system.ScreensClosed(), 0);
}

}  // namespace
}  // namespace stylar

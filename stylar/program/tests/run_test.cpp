// The run of the full screen from the command line, on the System given:
// its PC taken and given back, or its refusal.
#include "program/run.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "program/help_text.h"
#include "support/fake_system.h"
#include "support/fakes.h"

namespace stylar {
namespace {

// The Esc is queued before the run, so the scripted keys carry it from the title screen to its end
// without waiting for more input.
TEST(Run, NoWordsRunTheFullScreenOnTheSystemsPcAndGiveItBack) {
  MemoryFileSystem files("none", "");
  ScriptedConsole pc;
  pc.Key(kKeyEsc);  // on the title screen: straight to the exit screen
  FakeSystem system(files);
  system.GiveScreen(pc);
  EXPECT_EQ(stylar::Run({}, system), 0);
  EXPECT_EQ(pc.TextAt(11, 31, 18), "Tarnfield Software");
  EXPECT_EQ(system.ScreensClosed(), 1);
  // The two streams are joined so that one check proves both stayed silent.
  EXPECT_EQ(system.OutText() + system.ErrText(), "");
}

TEST(Run, WithoutATerminalTheFullScreenIsRefusedInOneLine) {
  MemoryFileSystem files("none", "");
  // No GiveScreen here, unlike the test above: the missing screen is what makes the same empty
  // word list end in status 1.
  FakeSystem system(files);
  EXPECT_EQ(stylar::Run({}, system), 1);
  EXPECT_EQ(system.ErrText(), "stylar: needs a terminal on standard input and output\n");
  EXPECT_EQ(system.OutText(), "");
  EXPECT_EQ(system.ScreensClosed(), 0);
}

TEST(Run, AWordTheFullScreenDoesNotTakeIsAUsageErrorThatStartsNothing) {
  const struct {
    std::vector<std::string> words;
    std::string reason;
  } cases[] = {
      {{"notes.txt"}, "unexpected argument 'notes.txt' (to rate a FILE: stylar --report FILE)"},
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--json", "notes.txt"}, "option '--json' needs --report"},
      {{"--report", "--bogus", "notes.txt"}, "unknown option '--bogus'"},
  };
  for (const auto& c : cases) {
    // The FILE named in the cases exists, so a refusal cannot come from a failed open.
    MemoryFileSystem files("notes.txt", "Some words.");
    ScriptedConsole pc;
    FakeSystem system(files);
    // A screen is on offer, so status 2 comes from the words and not from a missing terminal,
    // which gives 1.
    system.GiveScreen(pc);
    // Taken after GiveScreen, so that only changes made during the run can break the comparison
    // below.
    const uint64_t untouched = pc.Changes();
    EXPECT_EQ(stylar::Run(c.words, system), 2) << c.reason;
    EXPECT_EQ(system.OutText(), "");
    // For "--bogus" this is "stylar: unknown option '--bogus'", then the short usage, then the
    // hint, and nothing else.
    EXPECT_EQ(system.ErrText(),
              "stylar: " + c.reason + "\n" + ShortUsage() + "Try 'stylar --help' for more.\n");
    EXPECT_EQ(pc.Changes(), untouched) << c.reason;
    EXPECT_EQ(system.ScreensClosed(), 0) << c.reason;
  }
}

TEST(Run, AHelpOrVersionThatCannotBeWrittenSaysWhyAndIsStatusOne) {
  const struct {
    const char* word;
    int error;
    const char* err;
  } cases[] = {
      {"--help", ENOSPC, "stylar: standard output: No space left on device\n"},
      {"--version", ENOSPC, "stylar: standard output: No space left on device\n"},
      {"--help", EBADF, "stylar: standard output: Bad file descriptor\n"},
      {"--version", EIO, "stylar: standard output: Input/output error\n"},
  };
  for (const auto& c : cases) {
    MemoryFileSystem files("none", "");
    // No screen is given: status 1 would also come from a missing terminal, so the exact text
    // checked below tells the two failures apart.
    FakeSystem system(files);
    // Set before the run, since the output must already fail when the help or version is written;
    // the message is the system's wording for this errno value.
    system.FailOutput(c.error);
    EXPECT_EQ(stylar::Run({c.word}, system), 1) << c.word;
    EXPECT_EQ(system.ErrText(), c.err);
  }
}

}  // namespace
}  // namespace stylar

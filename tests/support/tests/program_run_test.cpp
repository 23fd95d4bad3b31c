// The runner's own promises, on the shell's small tools: what the program
// tests that use it conclude rests on them.
#include "suite_test/program_run.h"

#include <gtest/gtest.h>
#include <signal.h>

#include "suite_test/temp_folder.h"

namespace suite_test {
namespace {

// The zero byte in the middle shows that input and output go by length and do not stop at a
// terminator.
TEST(RunProgram, GivesInputOutputErrorsAndStatus) {
  const ProgramRun run =
      RunProgram({"sh", "-c", "cat; echo oops >&2; exit 3"}, std::string("a\0b", 3));
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.out, std::string("a\0b", 3));
  EXPECT_EQ(run.err, "oops\n");
}

TEST(RunProgram, RunsInTheFolderWithTheEnvironmentGiven) {
  TempFolder folder;
  ProgramCall call;
  // ${HOME-unset} gives "unset" only when HOME is missing, not when it is empty, so it tells
  // removal from clearing.
  call.command = {"sh", "-c", "pwd; echo \"$A:${HOME-unset}\""};
  call.folder = folder.Path();
  call.environment = {"A=x y", "HOME"};
  EXPECT_EQ(RunProgram(call).out, folder.Path() + "\nx y:unset\n");
}

TEST(RunProgram, TellsHowOutputThatCannotBeWrittenEnds) {
  struct Case {
    Output output;
    const char* script;
    int status;
    int signal;
  };
  // With no reader the signal ends the shell itself; in the other two cases echo merely fails and
  // the script picks the status.
  const Case cases[] = {
      {Output::kClosedPipe, "echo x", 128 + SIGPIPE, SIGPIPE},
      {Output::kDevFull, "echo x || exit 9", 9, 0},
      {Output::kClosed, "echo x || exit 8", 8, 0},
  };
  for (const Case& c : cases) {
    ProgramCall call;
    call.command = {"sh", "-c", c.script};
    call.output = c.output;
    const ProgramRun run = RunProgram(call);
    EXPECT_EQ(run.status, c.status) << c.script;
    EXPECT_EQ(run.signal, c.signal) << c.script;
  }
}

TEST(RunProgram, KillsAProgramThatOutlivesItsTime) {
  ProgramCall call;
  // Sleep writes nothing and keeps the pipe open, so the deadline has to end the read loop.
  call.command = {"sleep", "30"};
  call.timeout_seconds = 1;
  EXPECT_EQ(RunProgram(call).signal, SIGKILL);
}

TEST(TempFolder, EnteredAndRemovedWithFoldersThatLostTheirBits) {
  std::string path;
  {
    TempFolder folder(TempFolder::Mode::kEnter);
    path = folder.Path();
    folder.Write("a/b/c.txt", "x");
    EXPECT_EQ(folder.Read("a/b/c.txt"), "x");
    // The relative path works because the child starts in the entered folder. Without its bits,
    // a/b cannot be listed until the destructor restores them.
    EXPECT_EQ(RunProgram({"chmod", "0", "a/b"}).status, 0);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"a"});
  }
  EXPECT_EQ(RunProgram({"test", "-e", path}).status, 1);
}

}  // namespace
}  // namespace suite_test

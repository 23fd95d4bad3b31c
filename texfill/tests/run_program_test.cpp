/*
 * Calls RunProgram within the test process on a FakeSystem and checks the exit code, the notices
 * and the files it leaves. The arguments decide the path: help, version or a usage error end at
 * once, script options write a file without a console, and anything else holds the dialogue on the
 * scripted answers. Each run gets a new FakeSystem, so no state passes between them.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "fakes.h"
#include "program.h"

namespace texfill {
namespace {

// A system of fakes: the dialogue's answers, files in memory, a seed set by
// the test, and standard output and error gathered.
class FakeSystem : public System {
 public:
  explicit FakeSystem(std::vector<std::string> typed = {}) : console(std::move(typed)) {}

  Console& DialogueConsole() override {
    // Counted so that a test can show that no console was asked for.
    ++consoles;
    return console;
  }
  FileSystem& Files() override { return files; }
  uint64_t FreshSeed() override { return fresh_seed; }
  void WriteOutput(std::string_view text) override { out += text; }
  void WriteError(std::string_view text) override { err += text; }
  void IgnoreBrokenPipes() override { broken_pipes_ignored = true; }

  ScreenConsole console;
  MemoryFiles files;
  // Fixed unless a test changes it, so that runs can be repeated.
  uint64_t fresh_seed = 1;
  std::string out;
  std::string err;
  int consoles = 0;
  bool broken_pipes_ignored = false;
};

TEST(RunProgram, HelpVersionAndUsageErrors) {
  const struct {
    std::vector<std::string> args;
    int exit_code;
    const char* out_starts;
    const char* err_starts;
  } cases[] = {
      {{"--help"}, 0, "Usage: texfill\n       texfill --length=K [--headline]", ""},
      {{"--length=1", "--help"}, 0, "Usage: texfill\n", ""},
      {{"--version"}, 0, "texfill " TEXFILL_VERSION "\n", ""},
      {{"--headline"}, 2, "", "texfill: --length=K is needed\nUsage: texfill\n"},
      {{"--length=x"}, 2, "", "texfill: not a length in K: 'x'\nUsage: texfill\n"},
  };
  for (const auto& c : cases) {
    FakeSystem system;
    SCOPED_TRACE(c.args.front());
    EXPECT_EQ(RunProgram(c.args, system), c.exit_code);
    EXPECT_EQ(system.out.rfind(c.out_starts, 0), 0u) << system.out;
    EXPECT_EQ(system.err.rfind(c.err_starts, 0), 0u) << system.err;
    // Exit code 2 is for wrong usage; a failure while writing the file gives 1.
    if (c.exit_code == 2) {
      EXPECT_NE(system.err.find("Try 'texfill --help' for more.\n"), std::string::npos);
    }
    // An empty prefix in the table matches any text, so the checks above cannot show that a stream
    // stayed silent. This one does: the notice goes to one stream and the other stays empty.
    EXPECT_EQ(system.out.empty() || system.err.empty(), true);
    EXPECT_TRUE(system.files.created.empty());
    EXPECT_EQ(system.consoles, 0);
  }
}

TEST(RunProgram, TheScriptFormPrintsNothingOnSuccess) {
  for (const char* output : {"out.txt", "-"}) {
    FakeSystem system;
    EXPECT_EQ(RunProgram({"--length=1", "-o", output}, system), 0);
    EXPECT_EQ(system.err, "");
    EXPECT_EQ(system.out, "");  // the text goes to the output file, not to the notices
    EXPECT_EQ(system.consoles, 0);
    EXPECT_TRUE(system.broken_pipes_ignored);
    // "-" stands for standard output, which MemoryFiles keeps under a name of its own.
    const std::string name = std::string(output) == "-" ? MemoryFiles::kStandardOutput : output;
    EXPECT_GE(system.files.contents[name].size(), 1000u);
  }
}

TEST(RunProgram, ASeedFixesTheFileAndNoSeedChangesIt) {
  // No -o is given, so the text lands in standard output. The seeds can come from two places: the
  // arguments or the system.
  auto file = [](std::vector<std::string> args, uint64_t fresh_seed) {
    FakeSystem system;
    system.fresh_seed = fresh_seed;
    EXPECT_EQ(RunProgram(args, system), 0);
    return system.files.contents[MemoryFiles::kStandardOutput];
  };
  // A given seed must win over the fresh one (1 against 2 changes nothing), a different given seed
  // must change the text, and without one the fresh seed decides.
  EXPECT_EQ(file({"--length=5", "--seed=9"}, 1), file({"--length=5", "--seed=9"}, 2));
  EXPECT_NE(file({"--length=5", "--seed=9"}, 1), file({"--length=5", "--seed=10"}, 1));
  EXPECT_NE(file({"--length=5"}, 1), file({"--length=5"}, 2));
}

TEST(RunProgram, AScriptFailureIsOneLineAndExitCodeOne) {
  FakeSystem system;
  system.files.create_error = ENOENT;
  EXPECT_EQ(RunProgram({"--length=1", "-o", "no/out.txt"}, system), 1);
  // The script form puts the program and the file name before the failure text.
  EXPECT_EQ(system.err, "texfill: no/out.txt: Path not found\n");
  EXPECT_EQ(system.out, "");
}

TEST(RunProgram, WithoutScriptOptionsHoldsTheDialogue) {
  FakeSystem system({"out.txt", "0.1", "n", "n", "n"});
  // "--verbose" is not a script option, so the run goes on to the dialogue.
  EXPECT_EQ(RunProgram({"--verbose"}, system), 0);
  EXPECT_EQ(system.files.created, std::vector<std::string>{"out.txt"});
  EXPECT_EQ(system.files.no_readers, std::vector<NoReader>{NoReader::kWait});
  EXPECT_EQ(system.err, "");
  // Only the script form asks for broken pipes to be ignored.
  EXPECT_FALSE(system.broken_pipes_ignored);

  FakeSystem failing({"out.txt", "1", "n", "n", "n"});
  failing.files.create_error = EACCES;
  EXPECT_EQ(RunProgram({}, failing), 1);
  // In the dialogue the failure text stands alone, without the program or file name.
  EXPECT_EQ(failing.err, "Path/File access error\n");
}

}  // namespace
}  // namespace texfill

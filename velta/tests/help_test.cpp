// --help and --version: their text alone on standard output, status 0, and
// status 1 with the reason on standard error when standard output fails.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "fakes.h"
#include "help_text.h"
#include "run.h"
#include "suite_test/program_run.h"
#include "suite_test/temp_folder.h"

namespace velta {
namespace {

using suite_test::Output;

TEST(Help, UsageLinesFirstThenWhatVeltaDoes) {
  EXPECT_EQ(ShortUsage(),
            "Usage: velta chpname1 chpname2 /flags\n"
            "       velta --help | --version\n");
  const std::string help = HelpText();
  ASSERT_TRUE(help.starts_with(ShortUsage()));
  const std::string after = help.substr(ShortUsage().size());
  const std::size_t line_end = after.find('\n');
  ASSERT_NE(line_end, std::string::npos);
  EXPECT_FALSE(after.substr(0, line_end).empty());
  EXPECT_LE(line_end, 80u);
  EXPECT_EQ(after.substr(line_end, 2), "\n\n");  // one line of what it does, then a blank one
  EXPECT_EQ(help.find('\r'), std::string::npos);
}

TEST(Help, AnswersOnStandardOutputOrSaysWhyNot) {
  const std::string version = "velta " VELTA_VERSION
                              "\n"
                              "Document suite " SUITE_VERSION "\n";
  struct Case {
    const char* word;
    Output output;
    int status;
    std::string out;
    std::string err;
  } const cases[] = {
      {"--help", Output::kPipe, 0, HelpText(), ""},
      {"--version", Output::kPipe, 0, version, ""},
      {"--help", Output::kDevFull, 1, "", "velta: standard output: No space left on device\n"},
      {"--version", Output::kDevFull, 1, "", "velta: standard output: No space left on device\n"},
      // velta keeps running when its reader goes, so that a transfer is never
      // cut off: a lost --help is a failed write like any other.
      {"--help", Output::kClosedPipe, 1, "", "velta: standard output: Broken pipe\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " output " + std::to_string(static_cast<int>(c.output)));
    suite_test::TempFolder dir;
    suite_test::ProgramCall call;
    call.command = {VELTA_BINARY, c.word};
    call.folder = dir.Path();
    call.output = c.output;
    const suite_test::ProgramRun run = suite_test::RunProgram(call);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_TRUE(dir.Names().empty());
  }
}

TEST(Help, AFailedWriteNamesItsReason) {
  for (const int error : {EIO, EPIPE}) {
    testing::FakeSystem system;
    system.console.flush_error = error;
    EXPECT_EQ(velta::Run({"--version"}, system), 1);
    EXPECT_EQ(system.error, "velta: standard output: " + std::string(std::strerror(error)) + "\n");
  }
}

}  // namespace
}  // namespace velta

// The built program as a user runs it: standard output, standard error and
// exit status.
#include <gtest/gtest.h>

#include "help_text.h"
#include "messages.h"
#include "suite_test/program_run.h"
#include "suite_test/temp_folder.h"
#include "table_builder.h"

namespace facelist::testing {
namespace {

using suite_test::Output;
using suite_test::ProgramRun;

// Each test has a folder of its own, handed to the program as its folder, so files can be placed
// for it and its results read back there.
class Program : public ::testing::Test {
 protected:
  // Runs the program in the test's folder with `words`.
  ProgramRun Run(const std::vector<std::string>& words, Output output = Output::kPipe) {
    suite_test::ProgramCall call;
    call.command = {FACELIST_BINARY};
    call.command.insert(call.command.end(), words.begin(), words.end());
    call.folder = folder_.Path();
    call.output = output;
    return suite_test::RunProgram(call);
  }
  suite_test::TempFolder folder_;
};

// Without words the program exits with 1, yet standard error stays empty: banner and usage both go
// to standard output.
TEST_F(Program, UsageWithoutAWord) {
  ProgramRun run = Run({});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, std::string(BannerText()) + std::string(UsageText()));
  EXPECT_EQ(run.err, "");
  EXPECT_FALSE(folder_.Has("FACELIST.TXT"));
}

TEST_F(Program, HelpAndVersionAnswerOnStandardOutputOrSayWhyNot) {
  const std::string version = "facelist " FACELIST_VERSION
                              "\n"
                              "Document suite " SUITE_VERSION "\n";
  const std::string full = "facelist: standard output: No space left on device\n";
  struct Case {
    const char* word;
    Output output;
    int status;
    std::string out;
    std::string err;
  } const cases[] = {
      {"--help", Output::kPipe, 0, HelpText(), ""},
      {"--version", Output::kPipe, 0, version, ""},
      {"--help", Output::kDevFull, 1, "", full},
      {"--version", Output::kDevFull, 1, "", full},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " output " + std::to_string(static_cast<int>(c.output)));
    ProgramRun run = Run({c.word}, c.output);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    // Neither option may leave a file behind, whether or not its text could be written.
    EXPECT_TRUE(folder_.Names().empty());
  }
}

TEST_F(Program, QuotedSampleIsOneWord) {
  std::vector<uint8_t> table(80, 0);
  // The mark at offsets 16 and 17; a table without it ends the run with code 1.
  table[16] = table[17] = 0xFF;
  // Links count from offset 32, so 22 leads to the group at 54. The same value tells that the
  // records carry no continued names.
  table[52] = 22;       // the first group right behind the record
  table[36] = 'T';      // face name
  // 30 + 32 = 62. The link words left at zero end the style list, the group list and the walk of
  // records after one entry each.
  table[54 + 14] = 30;  // style list at offset 62
  // Code 1 is medium: no suffix after the face name and the letter M, which with id 0 gives <F0M>.
  table[62 + 2] = 1;
  folder_.Write("t.WID", Bytes(table));
  EXPECT_EQ(Run({"t", "two words", "third"}).status, 0);
  EXPECT_EQ(folder_.Read("FACELIST.TXT"), "T\t<F0M>two words<F255D>\r\n\r\n");
  // An empty second word is a sample in its own right, so nothing stands between the two codes,
  // and the second run's text replaces the first's.
  EXPECT_EQ(Run({"t", ""}).status, 0);
  EXPECT_EQ(folder_.Read("FACELIST.TXT"), "T\t<F0M><F255D>\r\n\r\n");
}

}  // namespace
}  // namespace facelist::testing

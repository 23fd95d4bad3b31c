// The built program as a shell runs it: standard output and exit status.
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include "in_temp_dir.h"
#include "messages.h"

namespace facelist::testing {
namespace {

class Program : public InTempDir {
 protected:
  // Runs the program here with `arguments` (shell words); returns its exit status.
  int Run(const std::string& arguments) {
    output_.clear();
    std::string command = std::string("'") + FACELIST_BINARY + "' " + arguments + " </dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return -1;
    char chunk[4096];
    std::size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, pipe)) > 0) output_.append(chunk, got);
    int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string output_;
};

TEST_F(Program, UsageHelpAndVersion) {
  EXPECT_EQ(Run(""), 1);
  EXPECT_EQ(output_, std::string(BannerText()) + std::string(UsageText()));
  EXPECT_EQ(Run("--help"), 0);
  EXPECT_EQ(output_, UsageText());
  EXPECT_EQ(Run("--version"), 0);
  EXPECT_EQ(output_, "facelist " FACELIST_VERSION "\n");
  EXPECT_FALSE(Exists("FACELIST.TXT"));
}

TEST_F(Program, QuotedSampleIsOneWord) {
  std::vector<uint8_t> table(80, 0);
  table[16] = table[17] = 0xFF;
  table[52] = 22;       // the first group right behind the record
  table[36] = 'T';      // face name
  table[54 + 14] = 30;  // style list at offset 62
  table[62 + 2] = 1;
  WriteFile("t.WID", table);
  EXPECT_EQ(Run("t \"two words\" third"), 0);
  EXPECT_EQ(ReadFile("FACELIST.TXT"), "T\t<F0M>two words<F255D>\r\n\r\n");
  EXPECT_EQ(Run("t \"\""), 0);
  EXPECT_EQ(ReadFile("FACELIST.TXT"), "T\t<F0M><F255D>\r\n\r\n");
}

}  // namespace
}  // namespace facelist::testing

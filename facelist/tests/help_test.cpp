// The shape of --help: the usage lines first, then one line of what
// facelist does.
#include <gtest/gtest.h>

#include "help_text.h"

namespace facelist {
namespace {

TEST(Help, UsageLinesFirstThenWhatFacelistDoes) {
  EXPECT_EQ(ShortUsage(),
            "Usage: facelist widfile [sampletext]\n"
            "       facelist --help | --version\n");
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

}  // namespace
}  // namespace facelist

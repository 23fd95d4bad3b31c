#include "transfer/command_line.h"

#include <gtest/gtest.h>

namespace velta {
namespace {

TEST(CommandWords, FlagsSwitchFeaturesOnAndAnythingElseIsUsage) {
  struct Case {
    std::vector<std::string> words;
    bool accepted;
    bool headers, footers, footnotes;
  } const cases[] = {
      {{"a", "b", "/"}, true, false, false, false},
      {{"a", "b", "/H"}, true, true, false, false},
      {{"a", "b", "/hH"}, true, true, false, false},
      {{"a", "b", "/F"}, true, false, true, false},
      {{"a", "b", "/f"}, true, false, true, false},
      {{"a", "b", "/*"}, true, false, false, true},
      {{"a", "b", "/HF*"}, true, true, true, true},
      {{"a", "b", "/**fh"}, true, true, true, true},
      {{"a", "b", "/H", "more", "words"}, true, true, false, false},
      {{"a", "b", "HF"}, false, false, false, false},
      {{"a", "b", "/X"}, false, false, false, false},
      {{"a", "b", "/H F"},
       false,
       false,
       false,
       false},  // a space inside one word is a flag character
      {{"a", "b", ""}, false, false, false, false},
      {{"a", "b"}, false, false, false, false},
      {{}, false, false, false, false},
  };
  for (const Case& c : cases) {
    CommandWords parsed;
    std::string shown;
    for (const std::string& w : c.words) shown += "[" + w + "]";
    ASSERT_EQ(ParseCommandWords(c.words, parsed), c.accepted) << shown;
    if (!c.accepted) continue;
    EXPECT_EQ(parsed.model, "a") << shown;
    EXPECT_EQ(parsed.second, "b") << shown;
    EXPECT_EQ(parsed.switches.headers, c.headers) << shown;
    EXPECT_EQ(parsed.switches.footers, c.footers) << shown;
    EXPECT_EQ(parsed.switches.footnotes, c.footnotes) << shown;
  }
}

}  // namespace
}  // namespace velta

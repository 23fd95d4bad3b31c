// The report with --explain: a refused document names its rule, the place in
// the file as stored and what it quotes, in the text form on standard error
// and in JSON, with the score it would have with --markup; a rated one lists
// its sample sentence by sentence, and reading ease gains Flesch's formula
// on the figures as counted. Places are counted as an editor counts them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "markup_documents.h"
#include "program/run.h"
#include "report/run_report.h"
#include "report_run.h"
#include "suite_test/temp_folder.h"
#include "support/fake_system.h"
#include "support/fakes.h"
#include "support/repeat.h"

namespace stylar {
namespace {

const std::string kBom = "\xEF\xBB\xBF";
const std::string kRejected = "No Punctuation or not an ASCII file suitable for evaluation!";

class ExplainTest : public ::testing::Test {
 protected:
  ExplainTest() : dir_(suite_test::TempFolder::Mode::kEnter) {}
  ~ExplainTest() override {
    if (stdin_handle_ >= 0) files_.Close(stdin_handle_);
  }

  Printed Report(std::vector<std::string> words) {
    return ReportWords(std::move(words), files_, stdin_handle_);
  }
  nlohmann::ordered_json Json(std::vector<std::string> words) {
    words.insert(words.begin(), "--json");
    const Printed printed = Report(words);
    return nlohmann::ordered_json::parse(printed.out, nullptr, false);
  }
  // The lines of the text form's sample: those after the comments.
  static std::vector<std::string> SampleLines(const std::string& out) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < out.size()) {
      const std::size_t end = out.find('\n', at);
      const std::string line = out.substr(at, end - at);
      const std::size_t colon = line.find(':');
      if (line.starts_with("    ") && colon != std::string::npos && line[4] >= '0' &&
          line[4] <= '9' && line.find_first_not_of("0123456789", 4) == colon) {
        lines.push_back(line);
      }
      at = end + 1;
    }
    return lines;
  }

  suite_test::TempFolder dir_;
  FaultyFileSystem files_;
  int stdin_handle_ = -1;
};

TEST_F(ExplainTest, EachRefusalNamesItsRulePlaceAndText) {
  const std::string word43 = "supercalifragilisticexpialidocious_and_more";
  const std::string word35(35, 'x');
  const struct {
    const char* what;
    std::string bytes;
    std::string line;  // on standard error, after "stylar: doc.txt:"
    std::string rule;
    int line_number, column;
    std::string text;
  } cases[] = {
      {"no terminator, after blank lines and spaces",
       "\n\n   No end in sight at all here\n",
       "3:4: no sentence terminator before the end of the file: \"No end in sight at all here \"",
       "no-terminator",
       3,
       4,
       "No end in sight at all here "},
      {"no terminator, nothing to point at",
       "   \r\n\r\n  ",
       "1:1: no sentence terminator before the end of the file: \"\"",
       "no-terminator",
       1,
       1,
       ""},
      // The byte order mark counts not at all, each curly quote and the
      // accented letter as one column.
      {"a long word in UTF-8",
       "Hello there.\n" + kBom + "\xE2\x80\x9C" + "Caf\xC3\xA9\xE2\x80\x9D is " + word43 +
           " now. " + kPlainTail,
       "2:11: a word of 43 characters: \"" + word43.substr(0, 40) + "\"",
       "long-word",
       2,
       11,
       word43.substr(0, 40)},
      {"a long average, after CR LF line ends",
       "Start here.\r\nAnd go on. " + word35 + ".\r\n" + kPlainTail,
       "2:12: a sentence of 36 characters with 1 word: \"" + word35 + ".\"",
       "long-average",
       2,
       12,
       word35 + "."},
      {"a sentence that never ends",
       "Start. " + Repeat("abcd ", 120),
       "1:8: a sentence of more than 503 bytes without a terminator: \"" + Repeat("abcd ", 8) +
           "\"",
       "overlong-sentence",
       1,
       8,
       Repeat("abcd ", 8)},
      // The scanner sees a tab as it is; it is shown as the PC shows it.
      {"control characters shown, never written",
       "Go on. \t\x1B[31m" + std::string(40, 'y') + ".\n",
       "1:8: a sentence of 47 characters with 1 word: \"\xE2\x97\x8B\xE2\x86\x90[31m" +
           std::string(34, 'y') + "\"",
       "long-average",
       1,
       8,
       "\xE2\x97\x8B\xE2\x86\x90[31m" + std::string(34, 'y')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dir_.Write("doc.txt", c.bytes);
    const Printed text = Report({"--explain", "doc.txt"});
    EXPECT_EQ(text.status, kReportFileFailed);
    EXPECT_EQ(text.out, "");
    EXPECT_EQ(text.err, "stylar: doc.txt: " + kRejected + "\nstylar: doc.txt:" + c.line + "\n");

    const Printed json = Report({"--explain", "--json", "doc.txt"});
    EXPECT_EQ(json.err, text.err) << "the same lines on standard error";
    const nlohmann::ordered_json expected = {
        {"file", "doc.txt"},
        {"error", kRejected},
        {"reason",
         {{"rule", c.rule}, {"line", c.line_number}, {"column", c.column}, {"text", c.text}}}};
    EXPECT_EQ(json.out, expected.dump() + "\n");
  }
}

TEST_F(ExplainTest, ARefusalThatMarkupWouldRateSaysItsScore) {
  const std::string title = "Harbour notes\n=============================================\n\n";
  dir_.Write("notes.rst", title + kPlainTail);
  dir_.Write("plain.txt", "\n" + kPlainTail);
  const int ease = Json({"--kind=ease", "plain.txt"})["reading_ease"]["score"];
  const int negativity = Json({"--kind=negativity", "plain.txt"})["negativity"]["score"];

  const std::string reason = "stylar: notes.rst: " + kRejected +
                             "\nstylar: notes.rst:2:1: a word of 45 characters: \"" +
                             std::string(40, '=') + "\"\n";
  EXPECT_EQ(Report({"--explain", "notes.rst"}).err,
            reason + "stylar: notes.rst: evaluated with --markup: " + std::to_string(ease) + "\n");
  // The score of the first kind the report shows.
  const int interest = Json({"--kind=interest", "plain.txt"})["human_interest"]["score"];
  EXPECT_EQ(
      Report({"--explain", "--kind=negativity,interest", "notes.rst"}).err,
      reason + "stylar: notes.rst: evaluated with --markup: " + std::to_string(interest) + "\n");
  const nlohmann::ordered_json json = Json({"--explain", "--kind=negativity", "notes.rst"});
  EXPECT_EQ(json["with_markup"], negativity);
  EXPECT_EQ(json.size(), 4u) << json;

  // Read with --markup it is rated; explained, it lists its sample.
  const Printed marked = Report({"--explain", "--markup", "notes.rst"});
  EXPECT_EQ(marked.status, kReportDone);
  EXPECT_EQ(marked.err, "");
  ASSERT_FALSE(SampleLines(marked.out).empty());
  // The blank line before it is a space of its text.
  EXPECT_TRUE(SampleLines(marked.out)[0].starts_with("    4:1  9 words  11 syllables  \" The"))
      << SampleLines(marked.out)[0];
}

TEST_F(ExplainTest, NoScoreWithMarkupWhenMarkupDoesNotHelpAndNoReasonForTooShort) {
  dir_.Write("short.txt", "Only a few words here.\n");
  dir_.Write("marked.md", "# Title\n\nA " + std::string(40, 'q') + " word.\n" + kPlainTail);
  const std::string marked = Report({"--explain", "marked.md"}).err;
  EXPECT_EQ(marked,
            "stylar: marked.md: " + kRejected +
                "\nstylar: marked.md:3:3: a word of 40 characters: \"" + std::string(40, 'q') +
                "\"\n");
  // With --markup the place is still the file's own.
  EXPECT_EQ(Report({"--explain", "--markup", "marked.md"}).err, marked);
  EXPECT_EQ(Report({"--explain", "short.txt"}).err,
            "stylar: short.txt: File sampleless than 100 words!  Cannot Evaluate.\n");
  EXPECT_EQ(Json({"--explain", "short.txt"}).size(), 2u);
}

TEST_F(ExplainTest, TheSampleAsTheScannerCutItWithTheFormula) {
  // 25 sentences of 5 words and 5 syllables: the 20th brings the words to
  // 100 and is not counted for syllables. Flesch: 206.835 - 1.015 x 100/20
  // - 84.6 x 95/95 = 117.16; the table says 92.
  dir_.Write("cat.txt", Repeat("we see the cat go. ", 25));
  const Printed text = Report({"--explain", "--kind=ease", "cat.txt"});
  std::vector<std::string> expected;
  for (int i = 0; i < 19; ++i) {
    expected.push_back("    1:" + std::to_string(1 + 19 * i) +
                       "  5 words  5 syllables  \"we see the cat go.\"");
  }
  expected.push_back("    1:362  5 words  syllables not counted  \"we see the cat go.\"");
  EXPECT_EQ(SampleLines(text.out), expected);
  EXPECT_TRUE(text.out.ends_with(expected.back() + "\n"));

  const nlohmann::ordered_json json = Json({"--explain", "--kind=ease,interest", "cat.txt"});
  const nlohmann::ordered_json& ease = json["reading_ease"];
  EXPECT_EQ(ease["score"], 92);
  EXPECT_EQ(ease["formula"].dump(), "117.2");
  EXPECT_EQ(ease["syllable_words"], 95);
  EXPECT_EQ(json["syllables"], 110) << "the adjusted total stays";
  std::vector<std::string> members;
  for (const auto& [key, value] : json.items()) members.push_back(key);
  EXPECT_EQ(members.back(), "sample");
  ASSERT_EQ(json["sample"].size(), 20u);
  EXPECT_EQ(json["sample"][0].dump(),
            R"({"line":1,"column":1,"text":"we see the cat go.","words":5,"syllables":5,)"
            R"("personal_words":["we"],"personal":true})");
  EXPECT_EQ(json["sample"][19].dump(),
            R"({"line":1,"column":362,"text":"we see the cat go.","words":5,"syllables":null,)"
            R"("personal_words":[],"personal":false})");
  EXPECT_FALSE(json["sample"][0].contains("negative")) << "negativity was not chosen";
}

TEST_F(ExplainTest, DashesAreNoWordsAndTheFormulaCountsOnlyWhatWasCounted) {
  // Each repeat: "The rain kept falling --" (4 words, 5 syllables), "steady
  // and cold --" (3, 3), "through the night." (3, 3). The tenth's last
  // sentence brings the words to 100: 30 sentences, 107 syllables in 97
  // words; 206.835 - 1.015 x 100/30 - 84.6 x 107/97 = 110.13.
  dir_.Write("rain.txt",
             Repeat("The rain kept falling -- steady and cold -- through the night. ", 10));
  const nlohmann::ordered_json json = Json({"--explain", "--kind=ease,negativity", "rain.txt"});
  EXPECT_EQ(json["sentences"], 30);
  EXPECT_EQ(json["reading_ease"]["formula"].dump(), "110.1");
  EXPECT_EQ(json["reading_ease"]["syllable_words"], 97);
  EXPECT_EQ(json["sample"][0]["text"], "The rain kept falling --");
  EXPECT_EQ(json["sample"][0]["words"], 4);
  EXPECT_EQ(json["sample"][1]["column"], 26);
  EXPECT_EQ(json["sample"][29]["syllables"], nullptr);
  const Printed text = Report({"--explain", "--kind=ease", "rain.txt"});
  EXPECT_EQ(SampleLines(text.out)[1], "    1:26  3 words  3 syllables  \"steady and cold --\"");
}

TEST_F(ExplainTest, PlacesInUtf8CountEachCharacterOnce) {
  dir_.Write("quotes.txt",
             kBom +
                 "\xE2\x80\x9CWe don\xE2\x80\x99t know,\xE2\x80\x9D she said. It was "
                 "late.\r\nCaf\xC3\xA9 \xE2\x80\x94 and so on.\r\n" +
                 kPlainTail);
  const std::vector<std::string> lines =
      SampleLines(Report({"--explain", "--kind=ease", "quotes.txt"}).out);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "    1:1  5 words  5 syllables  \"\"We don't know,\" she said.\"");
  EXPECT_EQ(lines[1], "    1:28  3 words  4 syllables  \"It was late.\"");
  // The em dash reads as "--", which ends a sentence.
  EXPECT_EQ(lines[2], "    2:1  1 word  1 syllable  \" Caf --\"");
  EXPECT_EQ(lines[3], "    2:8  3 words  3 syllables  \"and so on.\"");
}

// Read through the markup filter, a place is still where the text stands in
// the file as stored, below the lines the filter dropped.
TEST_F(ExplainTest, PlacesWithMarkupPointIntoTheFileAsStored) {
  const std::string word = std::string(36, 'k');
  dir_.Write("front.md",
             "---\ntitle: Caf\xC3\xA9\n---\n\xE2\x80\x9C"
             "A *big* \xE2\x80\x9D " +
                 word + " here.\n" + kPlainTail);
  EXPECT_EQ(Report({"--explain", "--markup", "front.md"}).err,
            "stylar: front.md: " + kRejected +
                "\nstylar: front.md:4:12: a word of 36 characters: \"" + word + "\"\n");

  dir_.Write("guide.md", "# Caf\xC3\xA9 guide\n\n* Read **this** first\n\n" + kPlainTail);
  const std::vector<std::string> lines =
      SampleLines(Report({"--explain", "--markup", "--kind=ease", "guide.md"}).out);
  ASSERT_GE(lines.size(), 2u);
  // The item's '.' is the filter's own: it adds no place.
  EXPECT_EQ(lines[0], "    3:3  3 words  3 syllables  \" Read this first.\"");
  EXPECT_EQ(lines[1],
            "    5:1  9 words  11 syllables  \" The harbour was quiet when the boats came "
            "home.\"");
}

TEST_F(ExplainTest, AReadErrorWithMarkupIsTheFilesFailure) {
  dir_.Write("doc.md", "# Notes\n\n" + Repeat(kPlainTail, 20));
  files_.read_fails_after = 100;
  // The same with the filter as without it.
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"--explain", "--markup", "doc.md"},
        std::vector<std::string>{"--explain", "doc.md"}}) {
    const Printed printed = Report(words);
    EXPECT_EQ(printed.status, kReportFileFailed) << words[1];
    EXPECT_EQ(printed.err, "stylar: doc.md: Drive Disk Read Error!\n") << words[1];
  }
}

TEST_F(ExplainTest, StandardInputIsPlacedAsTheFileIs) {
  const std::string bytes = "Hello there.\n" + std::string(40, 'z') + " word. " + kPlainTail;
  dir_.Write("doc.txt", bytes);
  ASSERT_EQ(files_.OpenForReading(dir_.Write("stdin.bin", bytes), stdin_handle_), kDosOk);
  const Printed named = Report({"--explain", "doc.txt"});
  const Printed piped = Report({"--explain", "-"});
  EXPECT_EQ(named.err,
            "stylar: doc.txt: " + kRejected + "\nstylar: doc.txt:2:1: a word of 40 characters: \"" +
                std::string(40, 'z') + "\"\n");
  EXPECT_EQ(piped.err,
            "stylar: -: " + kRejected + "\nstylar: -:2:1: a word of 40 characters: \"" +
                std::string(40, 'z') + "\"\n");
}

}  // namespace
}  // namespace stylar

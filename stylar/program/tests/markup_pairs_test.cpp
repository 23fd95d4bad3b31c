// The report with --markup against the plain text a reader reads: a
// document with markup, read through the filter, is evaluated exactly as a
// document holding its plain text (the words, sentences, syllables, every
// score and comment, and with --explain each sentence of the sample), and
// without --markup the same document reads otherwise, so that each pair
// shows the filter at work. Each pair is also read with CR LF line ends.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "markup_documents.h"
#include "markup_test/string_document.h"
#include "program/run.h"
#include "suite_test/temp_folder.h"
#include "support/fake_system.h"
#include "support/fakes.h"

namespace stylar {
namespace {

class MarkupPairs : public ::testing::Test {
 protected:
  // The JSON report of `name` with the options given, its name left out.
  nlohmann::json Report(const std::string& name, std::vector<std::string> options) {
    options.insert(options.begin(), {"--report", "--json"});
    options.push_back(dir_ / name);
    FakeSystem system(PosixFileSystem());
    stylar::Run(options, system);
    nlohmann::json object = nlohmann::json::parse(system.OutText(), nullptr, false);
    EXPECT_TRUE(object.is_object()) << system.OutText();
    if (object.is_object()) object.erase("file");
    return object;
  }
  // The sample's sentences without their places, which differ between the
  // two documents.
  static nlohmann::json SampleTexts(nlohmann::json object) {
    nlohmann::json texts = nlohmann::json::array();
    for (nlohmann::json& sentence : object["sample"]) {
      sentence.erase("line");
      sentence.erase("column");
      texts.push_back(sentence);
    }
    return texts;
  }

  void ExpectPair(const MarkupPair& pair, bool crlf) {
    SCOPED_TRACE(std::string(pair.what) + (crlf ? ", CR LF" : ", LF"));
    const std::string marked = pair.marked + kPlainTail;
    const std::string plain = pair.plain + kPlainTail;
    dir_.Write("marked.md", crlf ? markup::WithCrLf(marked) : marked);
    dir_.Write("plain.txt", crlf ? markup::WithCrLf(plain) : plain);

    const nlohmann::json read = Report("marked.md", {"--markup"});
    const nlohmann::json expected = Report("plain.txt", {});
    ASSERT_TRUE(expected.contains("words")) << "the plain text is rated: " << expected;
    EXPECT_EQ(read, expected);

    const nlohmann::json explained = Report("marked.md", {"--markup", "--explain"});
    EXPECT_EQ(SampleTexts(explained), SampleTexts(Report("plain.txt", {"--explain"})));
    EXPECT_EQ(explained["reading_ease"]["formula"],
              Report("plain.txt", {"--explain"})["reading_ease"]["formula"]);
    // The filter changed what the scanner reads.
    const nlohmann::json as_stored = Report("marked.md", {"--explain"});
    if (as_stored.contains("sample")) {
      EXPECT_NE(SampleTexts(as_stored), SampleTexts(explained)) << "the markup changed nothing";
    }
  }

  suite_test::TempFolder dir_;
};

TEST_F(MarkupPairs, EachRuleMakesThePlainTextAReaderReads) {
  for (const MarkupPair& pair : RulePairs()) {
    for (bool crlf : {false, true}) ExpectPair(pair, crlf);
  }
}

TEST_F(MarkupPairs, WholeDocumentsAsPeopleWriteThem) {
  for (const MarkupPair& pair : WholeDocuments()) {
    for (bool crlf : {false, true}) ExpectPair(pair, crlf);
  }
}

// Plain prose goes through the filter as it is, and a document the filter
// empties is too short, not refused.
TEST_F(MarkupPairs, PlainProseIsUnchangedAndCodeAloneIsTooShort) {
  dir_.Write("plain.txt", kPlainTail);
  EXPECT_EQ(Report("plain.txt", {"--markup", "--explain"}), Report("plain.txt", {"--explain"}));
  dir_.Write("code.md", "```\n" + kPlainTail + "```\n");
  EXPECT_EQ(Report("code.md", {"--markup"})["error"],
            "File sampleless than 100 words!  Cannot Evaluate.");
}

}  // namespace
}  // namespace stylar

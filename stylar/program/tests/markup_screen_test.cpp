// The full screen with --markup, run as a user runs it on a headless PC:
// each evaluation of a Markdown document shows what the evaluation of its
// plain text shows, while VIEW FILE still shows the document as stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "markup_documents.h"
#include "program/run.h"
#include "suite_test/temp_folder.h"
#include "support/fake_system.h"
#include "support/fakes.h"

namespace stylar {
namespace {

struct Shown {
  std::vector<std::string> viewed;   // the viewer's rows
  std::vector<std::string> reports;  // each kind's report: the rows it fills
};

// Chooses readme.md holding `bytes`, views it, evaluates it for each kind
// and quits, with the command line's `words`.
Shown RunOn(const std::string& bytes, const std::vector<std::string>& words) {
  suite_test::TempFolder dir{suite_test::TempFolder::Mode::kEnter};
  dir.Write("readme.md", bytes);
  ScriptedConsole pc;
  Shown shown;
  const auto report = [&] {
    std::string rows;
    for (int row : {2, 6, 7, 10, 13, 14, 15, 16, 17, 18, 19, 20}) rows += pc.RowText(row) + "\n";
    shown.reports.push_back(rows);
  };
  pc.Key(kKeyEnter)    // the title
      .Key(kKeyEnter)  // FILE OPTIONS
      .Extended(kScanDown)
      .Key(kKeyEnter)  // SELECT FILE
      .Key(kKeyEnter)  // the only file
      .Extended(kScanDown)
      .Key(kKeyEnter)  // VIEW FILE
      .Check([&] {
        for (int row = 6; row <= 21; ++row) shown.viewed.push_back(pc.RowText(row));
      })
      .Key(kKeyEsc)
      .Key(kKeyEsc)
      .Extended(kScanRight)
      .Key(kKeyEnter)  // EVALUATE
      .Key(kKeyEnter)  // READING EASE
      .Check(report)
      .Key(kKeyEsc)
      .Extended(kScanDown)
      .Key(kKeyEnter)  // HUMAN INTEREST
      .Check(report)
      .Key(kKeyEsc)
      .Extended(kScanDown)
      .Key(kKeyEnter)  // NEGATIVITY
      .Check(report)
      .Key(kKeyEsc)
      .Key(kKeyEsc)
      .Key(kKeyEsc)
      .Key('y');
  FakeSystem system(PosixFileSystem());
  system.GiveScreen(pc);
  EXPECT_EQ(Run(words, system), 0);
  EXPECT_TRUE(pc.ScriptDone());
  EXPECT_EQ(pc.Overruns(), 0);
  return shown;
}

TEST(MarkupScreen, EvaluatesTheProseAndViewsTheDocumentAsStored) {
  const MarkupPair readme = WholeDocuments()[0];
  const Shown marked = RunOn(readme.marked + kPlainTail, {"--markup"});
  const Shown plain = RunOn(readme.plain + kPlainTail, {});
  ASSERT_EQ(marked.reports.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_NE(marked.reports[k].find(" ESC=CONTINUE "), std::string::npos) << "no report:\n"
                                                                           << marked.reports[k];
    EXPECT_EQ(marked.reports[k], plain.reports[k]) << "kind " << k;
  }

  // The viewer shows the markup, with --markup as without it.
  ASSERT_FALSE(marked.viewed.empty());
  EXPECT_EQ(marked.viewed[0].substr(2, 11), "# tidewatch");
  EXPECT_EQ(marked.viewed, RunOn(readme.marked + kPlainTail, {}).viewed);

  // Without --markup the same document reads otherwise.
  EXPECT_NE(RunOn(readme.marked + kPlainTail, {}).reports, marked.reports);
}

}  // namespace
}  // namespace stylar

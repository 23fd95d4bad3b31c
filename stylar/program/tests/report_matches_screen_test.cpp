// The report mode against the screen: for every document of the tests and
// every kind, what `stylar --report` prints (both forms, for the kind alone
// and among all three) is what the report screen of the headless console
// shows for the same file: the title, the rating and category, the bar of the
// score, each comment line and the figures; and a document the screen cannot
// rate gets the screen's message.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine_state.h"
#include "engine/evaluation_texts.h"
#include "program/run.h"
#include "report/report_format.h"
#include "report/run_report.h"
#include "report_documents.h"
#include "shell/evaluate.h"
#include "shell/evaluation_report.h"
#include "suite_test/temp_folder.h"
#include "support/fake_system.h"
#include "support/fakes.h"
#include "toolkit/toolkit.h"

namespace stylar {
namespace {

// Keeps the screen as it stood at each key read: the report, or the box
// that waits for its Esc (the script is empty, so each read answers Esc).
class RecordingConsole : public ScriptedConsole {
 public:
  KeyByte ReadKeyByte() override {
    screens.emplace_back(*this);
    return ScriptedConsole::ReadKeyByte();
  }
  // A copy of screen memory only; keys and checks stay with the console.
  struct Shot {
    explicit Shot(const HeadlessConsole& pc) {
      for (int row = 1; row <= kScreenRows; ++row) rows.push_back(pc.RowText(row));
    }
    std::string At(int row, int col, int length) const {
      return rows[row - 1].substr(col - 1, length);
    }
    std::vector<std::string> rows;
  };
  std::vector<Shot> screens;
};

std::string Padded(const std::string& text, std::size_t width) {
  return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

// The word of --kind and the JSON member of each kind.
struct KindNames {
  const char* option;
  const char* member;
};
KindNames NamesOf(EvaluationKind kind) {
  constexpr KindNames kNames[] = {
      {"ease", "reading_ease"}, {"interest", "human_interest"}, {"negativity", "negativity"}};
  return kNames[static_cast<int>(kind)];
}
const char* KindOption(EvaluationKind kind) { return NamesOf(kind).option; }
const char* JsonMember(EvaluationKind kind) { return NamesOf(kind).member; }

struct Printed {
  int status;
  std::string out, err;
};

Printed Report(const std::vector<std::string>& words, FileSystem& files) {
  FakeSystem system(files);
  const int status = Run(words, system);
  return {status, system.OutText(), system.ErrText()};
}

// The screen's evaluation of one document on a fresh headless colour PC.
struct ScreenRun {
  ScreenRun(const std::string& path, const std::string& name, EvaluationKind kind,
            FileSystem& files)
      : shell(pc, files) {
    ChoosePalette(shell.screen, 8);
    shell.SelectedPath = path;
    shell.SelectedName = name;
    shell.SampleFile.Assign(path);
    shell.FileSelected = true;
    Evaluate(shell, engine, kind);
  }
  RecordingConsole pc;
  ShellState shell;
  EngineState engine;
};

class ReportMatchesScreen : public ::testing::Test {
 protected:
  // Checks both forms of the report of `name` for `kind` against the screen.
  void ExpectRatedAlike(const std::string& what, const std::string& name, EvaluationKind kind) {
    SCOPED_TRACE(what + ", " + KindOption(kind));
    const std::string path = dir_ / name;
    ScreenRun screen(path, name, kind, PosixFileSystem());
    ASSERT_FALSE(screen.pc.screens.empty());
    const auto& shown = screen.pc.screens.front();
    ASSERT_EQ(shown.At(2, 52, 14), " ESC=CONTINUE ") << "no report on the screen";

    const std::string kind_word = std::string("--kind=") + KindOption(kind);
    const Printed json = Report({"--report", "--json", kind_word, path}, PosixFileSystem());
    const Printed text = Report({"--report", kind_word, path}, PosixFileSystem());
    ASSERT_EQ(json.status, kReportDone) << json.err;
    ASSERT_EQ(text.status, kReportDone) << text.err;
    const nlohmann::json object = nlohmann::json::parse(json.out, nullptr, false);
    ASSERT_TRUE(object.is_object()) << json.out;
    const nlohmann::json& rated = object[JsonMember(kind)];

    // The figures the comment is made of.
    const SampleCounts& counts = screen.engine.counts;
    EXPECT_EQ(object["words"], counts.Words);
    EXPECT_EQ(object["sentences"], counts.Sentences);
    EXPECT_EQ(object["syllables"], counts.Syllables);
    EXPECT_EQ(object["words_per_sentence"], screen.engine.figures.WordsPerSentence);

    // Row 6: the name and the title; row 7: rating...category.
    const Text title = EvaluationTitle(kind);
    EXPECT_EQ(shown.At(6, 29, 51), Padded(name + title, 51));
    const std::string rating = rated["rating"].get<std::string>();
    const std::string category = rated["category"].get<std::string>();
    EXPECT_EQ(Utf8FromCp437(shown.At(7, 29, 51)), Padded(rating + "..." + category, 51));
    // The bar: score div 2 + 1 cells from column 15.
    const int score = rated["score"].get<int>();
    const int cells = score / 2 + 1;
    EXPECT_EQ(shown.At(10, 15, cells), std::string(cells, '\xDB'));
    EXPECT_EQ(shown.At(10, 15 + cells, 1), " ");
    // Each comment line, and nothing below the last.
    const nlohmann::json& comment = rated["comment"];
    ASSERT_TRUE(comment.is_array());
    ASSERT_LE(comment.size(), 7u);
    std::string expected_text = path + "\n  " + title.substr(1) + ": " + std::to_string(score) +
                                "  " + rating + "..." + category + "\n";
    for (std::size_t k = 0; k < 7; ++k) {
      const std::string line = k < comment.size() ? comment[k].get<std::string>() : "";
      EXPECT_EQ(Utf8FromCp437(shown.At(14 + static_cast<int>(k), 7, 68)), Padded(line, 68)) << k;
      if (k < comment.size()) expected_text += "    " + line + "\n";
    }
    EXPECT_EQ(text.out, expected_text);

    // Every kind at once gives each kind's report as the kind alone does.
    const Printed all = Report({"--report", "--json", path}, PosixFileSystem());
    const nlohmann::json all_kinds = nlohmann::json::parse(all.out, nullptr, false);
    ASSERT_TRUE(all_kinds.is_object()) << all.out;
    EXPECT_EQ(all_kinds[JsonMember(kind)], rated);
    for (const char* figure : {"words", "sentences", "syllables", "words_per_sentence"}) {
      EXPECT_EQ(all_kinds[figure], object[figure]) << figure;
    }
  }

  // Checks that the report names the message the screen's first box shows.
  void ExpectRefusedAlike(const std::string& what, const std::string& name, EvaluationKind kind,
                          FaultyFileSystem& screen_files, FaultyFileSystem& report_files) {
    SCOPED_TRACE(what + ", " + KindOption(kind));
    const std::string path = dir_ / name;
    ScreenRun screen(path, name, kind, screen_files);
    ASSERT_FALSE(screen.pc.screens.empty());
    const std::string box_row = screen.pc.screens.front().At(13, 1, 80);

    const std::string kind_word = std::string("--kind=") + KindOption(kind);
    const Printed json = Report({"--report", "--json", kind_word, path}, report_files);
    EXPECT_EQ(json.status, kReportFileFailed);
    const nlohmann::json object = nlohmann::json::parse(json.out, nullptr, false);
    ASSERT_TRUE(object.is_object()) << json.out;
    const std::string message = object["error"].get<std::string>();
    EXPECT_NE(box_row.find(message), std::string::npos) << box_row << " / " << message;
    EXPECT_EQ(json.err, "stylar: " + path + ": " + message + "\n");
  }

  suite_test::TempFolder dir_;
};

constexpr EvaluationKind kKinds[] = {
    EvaluationKind::ReadingEase, EvaluationKind::HumanInterest, EvaluationKind::Negativity};

TEST_F(ReportMatchesScreen, EveryRatedDocumentAndKind) {
  for (const NamedDocument& document : RatedDocuments()) {
    dir_.Write("doc.txt", document.bytes);
    for (const EvaluationKind kind : kKinds) ExpectRatedAlike(document.what, "doc.txt", kind);
  }
}

TEST_F(ReportMatchesScreen, EveryDocumentTheScreenCannotRate) {
  for (const NamedDocument& document : RefusedDocuments()) {
    dir_.Write("bad.txt", document.bytes);
    for (const EvaluationKind kind : kKinds) {
      FaultyFileSystem screen_files, report_files;
      ExpectRefusedAlike(document.what, "bad.txt", kind, screen_files, report_files);
    }
  }
}

TEST_F(ReportMatchesScreen, FilesThatCannotBeRead) {
  dir_.MakeDir("folder.txt");
  dir_.Write("doc.txt", kCatProse);
  for (const EvaluationKind kind : kKinds) {
    FaultyFileSystem screen_files, report_files;
    ExpectRefusedAlike("missing", "gone.txt", kind, screen_files, report_files);
    ExpectRefusedAlike("a directory", "folder.txt", kind, screen_files, report_files);
    FaultyFileSystem failing_screen, failing_report;
    failing_screen.read_fails_after = failing_report.read_fails_after = 100;
    ExpectRefusedAlike("a read error", "doc.txt", kind, failing_screen, failing_report);
  }
}

}  // namespace
}  // namespace stylar

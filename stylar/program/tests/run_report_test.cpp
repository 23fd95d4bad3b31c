// The report mode as a script sees it: the two forms, the order of files,
// the exit statuses, standard input, and files that cannot be evaluated
// among others that can.
#include "report/run_report.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "program/run.h"
#include "report_documents.h"
#include "suite_test/temp_folder.h"
#include "support/fake_system.h"
#include "support/fakes.h"

namespace stylar {
namespace {

// What one run left behind. The two streams are kept apart because the tests check that messages
// go to one and reports to the other.
struct Printed {
  int status = -1;
  std::string out, err;
};

// GoogleTest builds a new fixture for each test, so the documents, the byte count and any read
// fault start afresh. Within a test, all calls of Report share files_, so its count of bytes read
// keeps growing from one run to the next.
class RunReportTest : public ::testing::Test {
 protected:
  // Write returns the path of the new file, which the tests pass on as a command line word and
  // expect back in the output. The 200 dashes are the document that cannot be rated.
  RunReportTest() {
    harbour_ = dir_.Write("harbour.txt", HarbourProse());
    cats_ = dir_.Write("cats.txt", kCatProse);
    refused_ = dir_.Write("dashes.txt", Repeat("-", 200) + "\r\n");
  }
  // Runs before the members are destroyed, so files_ can still close the handle, and the handle is
  // closed before the folder goes.
  ~RunReportTest() override {
    if (stdin_handle_ >= 0) files_.Close(stdin_handle_);
  }

  // Standard input from the bytes given, through `files`.
  void StandardInput(const std::string& bytes) {
    // Standard input is an ordinary file opened through files_, so the byte count and the read
    // faults apply to it too. A second call overwrites the file and the handle, so close the old
    // handle first. A failed assertion leaves this helper but not the test that called it.
    ASSERT_EQ(files_.OpenForReading(dir_.Write("stdin.bin", bytes), stdin_handle_), kDosOk);
  }
  Printed Report(std::vector<std::string> words) {
    // The option goes in front of the words, so an empty list still runs "stylar --report" and
    // tests the case of no files.
    words.insert(words.begin(), "--report");
    FakeSystem system(files_, stdin_handle_);
    Printed printed;
    printed.status = stylar::Run(words, system);
    printed.out = system.OutText();
    printed.err = system.ErrText();
    return printed;
  }
  // Each line of `text` parsed as JSON.
  static std::vector<nlohmann::ordered_json> JsonLines(const std::string& text) {
    // The ordered form of the JSON type keeps members as they were printed; the default one sorts
    // them by name and would hide a wrong order.
    std::vector<nlohmann::ordered_json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
      // With exceptions turned off, a bad line gives a discarded value, so the test can show the
      // line and carry on. Splitting at newlines also means that a raw newline inside a string
      // would break the parse.
      lines.push_back(nlohmann::ordered_json::parse(line, nullptr, false));
      EXPECT_FALSE(lines.back().is_discarded()) << line;
    }
    return lines;
  }

  suite_test::TempFolder dir_;
  FaultyFileSystem files_;
  // -1 stands for no standard input; the destructor closes the handle only when it is 0 or more.
  int stdin_handle_ = -1;
  std::string harbour_, cats_, refused_;
};

TEST_F(RunReportTest, TheTextFormOfEveryKindChosenInItsOrder) {
  // The kinds are asked for with negativity first, yet ease is expected first: the report keeps
  // its own order, whatever the order of the option.
  const Printed printed = Report({"--kind=negativity,ease", harbour_});
  EXPECT_EQ(printed.status, kReportDone);
  EXPECT_EQ(printed.err, "");
  // The average is 106 words over 13 sentences, 8.15, shown as 8. The blanks at the ends of
  // comment lines are part of the text and have to match.
  EXPECT_EQ(printed.out,
            harbour_ +
                "\n"
                "  Rudolf Flesch Reading Ease: 92  Very Easy...Comic Book Level\n"
                "       The 100 word sample contained 13 sentences and 127 syllables, \n"
                "    averaging 8 words per sentence.  It is rated Very Easy in an eight \n"
                "    element range from Very Easy to Ultra Difficult.  It falls into the \n"
                "    category of material written at the Comic Book Level.  To target \n"
                "    an audience of greater sophistication, compound sentences and use \n"
                "    complex words with more syllables.\n"
                "  Approximate Negativity: 90  Affirmative...Optimistic\n"
                "      The 100 word sample contained 0 negative words and 0 negative \n"
                "    sentences.  It is rated Affirmative in a five element range from \n"
                "    Negative to Affirmative.  It would probably be viewed as \n"
                "    Optimistic by an average audience.  This is at or above the 65 % \n"
                "    range of positivity, and is probably agreeable to the average \n"
                "    reader.\n");
}

TEST_F(RunReportTest, ABlankLineBetweenFilesAndNothingForOneNotRated) {
  const Printed printed = Report({harbour_, refused_, cats_});
  EXPECT_EQ(printed.status, kReportFileFailed);
  // The expected text is put together from two single runs. The refused file between them adds
  // neither text nor a second blank line.
  EXPECT_EQ(printed.out, Report({harbour_}).out + "\n" + Report({cats_}).out);
  EXPECT_EQ(
      printed.err,
      "stylar: " + refused_ + ": No Punctuation or not an ASCII file suitable for evaluation!\n");
}

TEST_F(RunReportTest, JsonLinesInTheOrderOfTheFilesWithTheirMembersInOrder) {
  // The missing file stands between two good ones, to show that it takes its own place in the
  // output and does not stop the file after it.
  const Printed printed = Report({"--json", harbour_, dir_ / "notes.txt", cats_});
  EXPECT_EQ(printed.status, kReportFileFailed);
  // The slash binds tighter than the plus, so the path is joined first and then added to the
  // message. The prefix has the whole path, the message just the last part of it.
  EXPECT_EQ(printed.err, "stylar: " + dir_ / "notes.txt" + ": File notes.txt Not Found!\n");
  const auto lines = JsonLines(printed.out);
  ASSERT_EQ(lines.size(), 3u);

  const nlohmann::ordered_json& first = lines[0];
  std::vector<std::string> members;
  for (const auto& [key, value] : first.items()) members.push_back(key);
  EXPECT_EQ(members,
            (std::vector<std::string>{"file",
                                      "words",
                                      "sentences",
                                      "syllables",
                                      "words_per_sentence",
                                      "reading_ease",
                                      "human_interest",
                                      "negativity"}));
  EXPECT_EQ(first["file"], harbour_);
  EXPECT_EQ(first["words"], 106);
  // Full stops and question marks give 12 sentences; the semicolon after "aloud" makes the 13th.
  EXPECT_EQ(first["sentences"], 13);
  EXPECT_EQ(first["syllables"], 127);
  EXPECT_EQ(first["words_per_sentence"], 8);
  // The last two numbers are -1 for reading ease, which has no counts of its own. For the other
  // kinds they belong to the fifth and sixth keys.
  const struct {
    const char* member;
    std::vector<std::string> keys;
    int score;
    const char* rating;
    const char* category;
    int extra_words, extra_sentences;
  } kinds[] = {
      {"reading_ease",
       {"score", "rating", "category", "comment"},
       92,
       "Very Easy",
       "Comic Book Level",
       -1,
       -1},
      {"human_interest",
       {"score", "rating", "category", "comment", "personal_words", "personal_sentences"},
       38,
       "Interesting",
       "Trade Level",
       7,
       6},
      {"negativity",
       {"score", "rating", "category", "comment", "negative_words", "negative_sentences"},
       90,
       "Affirmative",
       "Optimistic",
       0,
       0},
  };
  for (const auto& kind : kinds) {
    const nlohmann::ordered_json& rated = first[kind.member];
    std::vector<std::string> keys;
    for (const auto& [key, value] : rated.items()) keys.push_back(key);
    EXPECT_EQ(keys, kind.keys) << kind.member;
    EXPECT_EQ(rated["score"], kind.score) << kind.member;
    EXPECT_EQ(rated["rating"], kind.rating) << kind.member;
    EXPECT_EQ(rated["category"], kind.category) << kind.member;
    ASSERT_TRUE(rated["comment"].is_array()) << kind.member;
    EXPECT_EQ(rated["comment"].size(), 6u) << kind.member;
    // Guards the index: the key list of reading ease has four entries, so keys[4] and keys[5]
    // exist just for the other two kinds.
    if (kind.extra_words >= 0) {
      EXPECT_EQ(rated[kind.keys[4]], kind.extra_words) << kind.member;
      EXPECT_EQ(rated[kind.keys[5]], kind.extra_sentences) << kind.member;
    }
  }
  // Comment lines keep their leading and trailing blanks in JSON as well.
  EXPECT_EQ(first["human_interest"]["comment"][0],
            "  The 100 word sample contained 7 personal words and 6 personal ");

  // Comparing the whole object shows that a failed file has these two members and no figures. The
  // path is pasted in without escaping, so it must hold no quote or backslash.
  EXPECT_EQ(lines[1],
            nlohmann::ordered_json::parse(R"({"file":")" + dir_ / "notes.txt" +
                                          R"(","error":"File notes.txt Not Found!"})"));
  EXPECT_EQ(lines[2]["file"], cats_);
  // A file after the failed one is still evaluated; its 100th word ends a sentence, so the count
  // stops at 100.
  EXPECT_EQ(lines[2]["words"], 100);
}

// A message names the file as it was given: its bytes in the text form, but
// for its control characters, shown as "?" so that the name can neither act
// on the terminal nor split the line; in JSON the name itself when it is
// UTF-8, a name that is not UTF-8 as its code page 437 characters; whole,
// however long.
TEST_F(RunReportTest, AMessageNamesTheFileAsGiven) {
  const std::string long_name = std::string(60, 'n') + ".txt";
  // Some literals are split in two because a hex escape would take in the digits that follow:
  // "\x94" before "draft" would swallow the "d". In the last case C2 9B is one control character
  // in two bytes, so the text form shows a single question mark, while JSON keeps it.
  const struct {
    std::string name, text_shown, json_shown;
  } cases[] = {
      {"r\xC3\xA9sum\xC3\xA9.txt", "r\xC3\xA9sum\xC3\xA9.txt", "r\xC3\xA9sum\xC3\xA9.txt"},
      {"caf\x82.txt", "caf\x82.txt", "caf\xC3\xA9.txt"},  // 82h is the PC's e acute
      // Not "na\xC3\xAFve--draft.txt", as the screen draws the dash.
      {"na\xC3\xAFve\xE2\x80\x94"
       "draft.txt",
       "na\xC3\xAFve\xE2\x80\x94"
       "draft.txt",
       "na\xC3\xAFve\xE2\x80\x94"
       "draft.txt"},
      {long_name, long_name, long_name},
      {"x\033[2J.txt", "x?[2J.txt", "x\xE2\x86\x90[2J.txt"},  // ESC drawn as an arrow
      {"two\nlines\r.txt", "two?lines?.txt", "two\xE2\x97\x99lines\xE2\x99\xAA.txt"},
      {"a\xC2\x9B"
       "2J\xC3\xA9.txt",
       "a?2J\xC3\xA9.txt",
       "a\xC2\x9B"
       "2J\xC3\xA9.txt"},
  };
  for (const auto& c : cases) {
    // The file is not created, so the run fails with the message that carries the name.
    const std::string missing = dir_ / c.name;
    // One run with --json checks both forms, since the message on standard error is in the text
    // form even then.
    const Printed printed = Report({"--json", missing});
    EXPECT_EQ(printed.status, kReportFileFailed) << c.json_shown;
    EXPECT_EQ(
        printed.err,
        "stylar: " + dir_.Path() + "/" + c.text_shown + ": File " + c.text_shown + " Not Found!\n")
        << c.json_shown;
    const auto lines = JsonLines(printed.out);
    ASSERT_EQ(lines.size(), 1u) << c.json_shown;
    EXPECT_EQ(lines[0]["error"], "File " + c.json_shown + " Not Found!") << c.json_shown;
  }
}

TEST_F(RunReportTest, TheTextFormShowsTheControlsOfANameAsQuestionMarks) {
  // The name holds three controls, ESC, BEL and a newline, and so gives three question marks. This
  // file does exist, so the name is checked in the heading of a report and not in a message.
  const std::string odd = dir_.Write("a\033]0;title\007\nb.txt", kCatProse);
  const Printed text = Report({"--kind=ease", odd});
  EXPECT_EQ(text.status, kReportDone) << text.err;
  EXPECT_TRUE(text.out.starts_with(dir_.Path() + "/a?]0;title??b.txt\n  Rudolf Flesch"))
      << text.out;
  // JSON escapes them, and names the file as given.
  const Printed json = Report({"--json", odd});
  EXPECT_NE(json.out.find(R"("file":")" + dir_.Path() + R"(/a\u001b]0;title\u0007\nb.txt")"),
            std::string::npos)
      << json.out;
  // Parsed back, the member is the exact path, so a script can open the file with it.
  EXPECT_EQ(JsonLines(json.out).at(0)["file"], odd);
}

TEST_F(RunReportTest, ExitStatuses) {
  // The harbour text scores 92, 38 and 90. A limit of 50 fails on the 38 unless --kind leaves that
  // kind out, and a score equal to the limit passes, as with 38 and with 90. When one file misses
  // the limit and another cannot be rated, the status for the failed file wins.
  const struct {
    std::vector<std::string> words;
    int status;
  } cases[] = {
      {{harbour_, cats_}, kReportDone},
      {{harbour_, refused_}, kReportFileFailed},
      {{"--fail-under=50", harbour_}, kReportGateFailed},  // human interest 38
      {{"--fail-under=38", harbour_}, kReportDone},        // not below
      {{"--fail-under=39", "--kind=interest", harbour_}, kReportGateFailed},
      {{"--fail-under=90", "--kind=ease,negativity", harbour_}, kReportDone},
      {{"--fail-under=100", "--kind=negativity", harbour_}, kReportGateFailed},
      {{"--fail-under=0", harbour_}, kReportDone},
      {{"--fail-under=50", harbour_, refused_}, kReportFileFailed},
      {{"--fail-under=50", refused_}, kReportFileFailed},
      {{"--json", "--fail-under=95", cats_}, kReportGateFailed},
      {{"--kind=bogus", harbour_}, kReportUsageError},
      {{}, kReportUsageError},
      {{"--help"}, kReportDone},
  };
  for (const auto& c : cases) {
    std::string shown;
    // Joins the words into one line, so that a failure names the command that gave the wrong
    // status.
    for (const std::string& word : c.words) shown += " " + word;
    EXPECT_EQ(Report(c.words).status, c.status) << shown;
  }
}

TEST_F(RunReportTest, AUsageErrorGivesItsReasonAndTheUsageOnly) {
  const Printed printed = Report({"--fail-under=200", harbour_});
  EXPECT_EQ(printed.status, kReportUsageError);
  EXPECT_EQ(printed.out, "");
  EXPECT_EQ(printed.err,
            "stylar: --fail-under needs a whole number from 0 to 100, not '200'\n"
            "Usage: stylar\n"
            "       stylar --help | --version\n"
            "       stylar --report [--kind=KIND[,KIND]...] [--json] [--fail-under=N] FILE...\n"
            "Try 'stylar --help' for more.\n");
  // The options are checked before a file is read, so a wrong one costs no reading.
  EXPECT_EQ(files_.BytesRead(), 0);
}

TEST_F(RunReportTest, HelpAndVersionOnStandardOutput) {
  // The file given after --help is not reported on; the output starts with the usage.
  const Printed help = Report({"--help", harbour_});
  EXPECT_TRUE(help.out.starts_with("Usage: stylar\n")) << help.out;
  EXPECT_NE(help.out.find("--fail-under=N"), std::string::npos);
  const Printed version = Report({"--version"});
  EXPECT_EQ(version.out, "stylar 1.2\nDocument suite " SUITE_VERSION "\n");
  // Joining the two streams lets one check show that both are empty.
  EXPECT_EQ(help.err + version.err, "");
}

TEST_F(RunReportTest, StandardInputLongerThanTheSampleIsReadOnlyAsFarAsNeeded) {
  // The sample ends within the first copy, so the figures must equal those of a single copy. The
  // byte count has to be checked before the second run below, which reads through the same files_
  // and adds to it.
  StandardInput(Repeat(HarbourProse(), 4000));  // about 2.6 MB
  const Printed from_stdin = Report({"--json", "-"});
  EXPECT_EQ(from_stdin.status, kReportDone) << from_stdin.err;
  // The encoding of a document is chosen from its first 64 KiB at most.
  EXPECT_LE(files_.BytesRead(), 72 * 1024);
  auto line = JsonLines(from_stdin.out).at(0);
  EXPECT_EQ(line["file"], "-");
  // The name is the one member that should differ, so it is replaced before the whole lines are
  // compared.
  line["file"] = harbour_;
  EXPECT_EQ(line, JsonLines(Report({"--json", harbour_}).out).at(0));
}

TEST_F(RunReportTest, StandardInputIsReadOnceForEveryKindAndEveryDash) {
  StandardInput(kCatProse);
  // A dash on each side of a file: the second must give the full report again, although the input
  // was used up or passed by the first.
  const Printed printed = Report({"-", cats_, "-"});
  EXPECT_EQ(printed.status, kReportDone) << printed.err;
  const std::string one = Report({cats_}).out;
  // Cuts the path off the front of the file's own report and puts the dash in its place; the rest
  // must be the same.
  const std::string from_stdin = "-" + one.substr(cats_.size());
  EXPECT_EQ(printed.out, from_stdin + "\n" + one + "\n" + from_stdin);
}

TEST_F(RunReportTest, StandardInputThatIsRefusedOrFails) {
  StandardInput(Repeat("no end ", 30));
  const Printed refused_stdin = Report({"--json", "-", cats_});
  EXPECT_EQ(refused_stdin.status, kReportFileFailed);
  EXPECT_EQ(refused_stdin.err,
            "stylar: -: No Punctuation or not an ASCII file suitable for evaluation!\n");
  const auto lines = JsonLines(refused_stdin.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["error"], "No Punctuation or not an ASCII file suitable for evaluation!");
  EXPECT_EQ(lines[1]["words"], 100);

  // StandardInput replaces the handle, so the first one is closed here; the destructor would close
  // just the last.
  files_.Close(stdin_handle_);
  StandardInput(kCatProse);
  // The limit counts from the first byte files_ read, so what the run above used is added. The new
  // input is 475 bytes long, so the fault comes after 50 of them, in the middle of the sample.
  files_.read_fails_after = files_.BytesRead() + 50;
  const Printed failing = Report({"-"});
  EXPECT_EQ(failing.status, kReportFileFailed);
  EXPECT_EQ(failing.err, "stylar: -: Drive Disk Read Error!\n");
}

TEST_F(RunReportTest, ASampleBeyondWhatMemoryKeepsIsReadAgainForEveryKind) {
  // Sentences of 252 bytes ending in " --", which is no word: the scan reads
  // on through 500 KB of them, past the part of standard input kept in
  // memory, to the prose.
  const std::string document = Repeat(std::string(248, '\r') + " --x", 2000) + HarbourProse();
  StandardInput(document);
  const Printed from_stdin = Report({"--json", "-"});
  EXPECT_EQ(from_stdin.status, kReportDone) << from_stdin.err;
  auto line = JsonLines(from_stdin.out).at(0);
  // The 2000 sentences without words still count as sentences, and the harbour prose adds its 13.
  // The personal words are the same 7 as for the prose alone.
  EXPECT_EQ(line["sentences"], 2013);
  EXPECT_EQ(line["human_interest"]["personal_words"], 7);
  // The same bytes as a named file give the result to compare with: reading from standard input
  // must not change a figure.
  const std::string path = dir_.Write("long.txt", document);
  line["file"] = path;
  EXPECT_EQ(line, JsonLines(Report({"--json", path}).out).at(0));
}

TEST_F(RunReportTest, AnOutputThatFailsIsAFailure) {
  const struct {
    std::string what;
    std::string err;
  } cases[] = {
      {cats_, "stylar: cannot write the report\n"},
      // The help is said alike with and without --report.
      {"--help", "stylar: standard output: No space left on device\n"},
      {"--version", "stylar: standard output: No space left on device\n"},
  };
  for (const auto& c : cases) {
    // Builds the system by hand instead of calling Report, because the output has to be made to
    // fail before the run starts.
    FakeSystem system(files_);
    system.FailOutput();
    EXPECT_EQ(stylar::Run({"--report", c.what}, system), kReportFileFailed) << c.what;
    EXPECT_EQ(system.ErrText(), c.err) << c.what;
  }
}

}  // namespace
}  // namespace stylar

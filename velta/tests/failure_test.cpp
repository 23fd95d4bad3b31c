// Every failure: its message, exit code 1, the second chapter as it was and
// no temporary output left behind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "chapter_builder.h"
#include "fakes.h"
#include "help_text.h"
#include "run.h"
#include "suite_test/temp_folder.h"
#include "transfer/messages.h"

namespace velta {
namespace {

using suite_test::TempFolder;
using testing::Chapter;
using testing::FakeSystem;
using testing::FaultyFileSystem;
using testing::MakeChapter;
using Fault = FaultyFileSystem::Fault;

// These three texts are spelled out here, while the other expected messages come from the
// program's own constants and functions. A changed wording of these shows up as a mismatch.
const std::string kFootnoteError =
    "\r\n  Error:  You asked for footnote info to be transferred, but the \"model\"\r\n"
    "          chapter doesn't have footnotes enabled.\r\n";
const std::string kHeaderError =
    "\r\n  Error:  You asked for header info to be transferred, but the \"model\"\r\n"
    "          chapter doesn't have headers enabled.\r\n";
const std::string kFooterError =
    "\r\n  Error:  You asked for footer info to be transferred, but the \"model\"\r\n"
    "          chapter doesn't have footers enabled.\r\n";

// One way for a run to fail. The message is what must follow the banner, and the fault settings
// are handed to the file system of that run; a row that leaves them out runs without an injected
// fault.
struct FailureCase {
  const char* name;
  // Runs before the two chapters are written, so it can change their parts or put an obstacle into
  // the folder.
  std::function<void(const TempFolder&, Chapter& model, Chapter& second)> arrange;
  std::vector<std::string> words;  // names are taken inside the scratch directory
  std::string message;
  Fault fault = Fault::kNone;
  long fault_after = 0;
};

std::vector<FailureCase> Cases() {
  // For rows whose trouble lies in the words, in one of the extra files that each case gets, or in
  // an injected fault.
  const auto none = [](const TempFolder&, Chapter&, Chapter&) {};
  return {
      {"two words", none, {"model", "ch2"}, UsageText()},
      {"no slash", none, {"model", "ch2", "HF"}, UsageText()},
      {"unknown flag", none, {"model", "ch2", "/X"}, UsageText()},
      {"model missing", none, {"nothing", "ch2", "/H"}, std::string(kNotFoundText)},
      {"second missing", none, {"model", "nothing", "/H"}, std::string(kNotFoundText)},
      {"missing name with spaces",
       none,
       {"no such chapter", "ch2", "/H"},
       std::string(kNotFoundText)},
      {"no such directory", none, {"nodir/model", "ch2", "/H"}, std::string(kNoDirectoryText)},
      {"a file on the way", none, {"model.CHP/x", "ch2", "/H"}, std::string(kNoDirectoryText)},
      {"model is a directory",
       [](const TempFolder& d, Chapter&, Chapter&) { ::mkdir((d / "dir.CHP").c_str(), 0755); },
       {"dir", "ch2", "/H"},
       OpenFailureText(DosCode::kAccessDenied)},
      {"second is a directory",
       [](const TempFolder& d, Chapter&, Chapter&) { ::mkdir((d / "dir.CHP").c_str(), 0755); },
       {"model", "dir", "/H"},
       OpenFailureText(DosCode::kAccessDenied)},
      {"second is a pipe",
       [](const TempFolder& d, Chapter&, Chapter&) { ::mkfifo((d / "fifo.CHP").c_str(), 0644); },
       {"model", "fifo", "/H"},
       OpenFailureText(DosCode::kAccessDenied)},
      {"output cannot be created",
       [](const TempFolder& d, Chapter&, Chapter&) { ::mkdir((d / "ch2.$$$").c_str(), 0755); },
       {"model", "ch2", "/H"},
       CreateFailureText(DosCode::kAccessDenied)},
      {"output name is a link",
       [](const TempFolder& d, Chapter&, Chapter&) {
         ::symlink("model.CHP", (d / "ch2.$$$").c_str());
       },
       {"model", "ch2", "/H"},
       CreateFailureText(DosCode::kPathNotFound)},
      {"empty model",
       [](const TempFolder&, Chapter& m, Chapter&) {
         m = Chapter{};
         m.seventh = "";
       },
       {"model", "ch2", "/H"},
       std::string(kFormatText)},
      {"binary model", none, {"binary", "ch2", "/H"}, std::string(kFormatText)},
      {"binary second", none, {"model", "binary", "/H"}, std::string(kFormatText)},
      {"empty second", none, {"model", "empty", "/H"}, std::string(kFormatText)},
      {"bad mark in second", none, {"model", "lower", "/H"}, std::string(kFormatText)},
      {"model version", none, {"v200", "ch2", "/H"}, std::string(kVersionText)},
      {"second version", none, {"model", "v200", "/H"}, std::string(kVersionText)},
      {"fields out of step",
       [](const TempFolder&, Chapter& m, Chapter&) { m.number = "1 "; },
       {"model", "ch2", "/H"},
       std::string(kFormatText)},
      {"separator missing",
       [](const TempFolder&, Chapter&, Chapter& s) { s.count = "0002x"; },
       {"model", "ch2", "/H"},
       std::string(kFormatText)},
      {"negative digit",
       [](const TempFolder&, Chapter&, Chapter& s) { s.footnote = "/"; },
       {"model", "ch2", "/H"},
       std::string(kFormatText)},
      {"negative count digit",
       [](const TempFolder&, Chapter& m, Chapter&) {
         // The third byte is 176, which HexDigitValue reads as -128. The literal is split because
         // a hex escape takes in every hex digit that follows it, so the "2" would otherwise
         // become part of the escape.
         m.count =
             "00\xB0"
             "2";
       },
       {"model", "ch2", "/H"},
       std::string(kFormatText)},
      {"no footnotes in model",
       [](const TempFolder&, Chapter& m, Chapter&) { m.footnote = "1"; },
       {"model", "ch2", "/*"},
       kFootnoteError},
      {"no headers in model",
       [](const TempFolder&, Chapter& m, Chapter&) { m = MakeChapter("model", 'A', '2'); },
       {"model", "ch2", "/H"},
       kHeaderError},
      {"no footers in model",
       [](const TempFolder&, Chapter& m, Chapter&) { m = MakeChapter("model", '5', '2'); },
       {"model", "ch2", "/hF"},
       kFooterError},
      {"headers before footers",
       [](const TempFolder&, Chapter& m, Chapter&) { m = MakeChapter("model", '0', '2'); },
       {"model", "ch2", "/FH"},
       kHeaderError},
      {"second cut short",
       [](const TempFolder&, Chapter&, Chapter& s) {
         // Both changes are needed. The last record loses its closing "#", and with the remainder
         // gone no later "#" can end it, so reading it runs into the end of the file.
         s.remainder.clear();
         s.records[2] = "N no end";
       },
       {"model", "ch2", "/H"},
       std::string(kFormatText)},
      {"model cut short",
       [](const TempFolder&, Chapter& m, Chapter&) {
         // The same for the model, with a record of one byte: that byte is taken freely, and the
         // "#" that should follow never comes.
         m.records[2] = "N";
         m.remainder.clear();
       },
       {"model", "ch2", "/H"},
       std::string(kFormatText)},
      {"a read fails",
       none,
       {"model", "ch2", "/H"},
       std::string(kReadErrorText),
       Fault::kRead,
       700},
      {"a write fails",
       none,
       {"model", "ch2", "/H"},
       std::string(kWriteErrorText),
       Fault::kWrite,
       0},
      {"the disk fills",
       none,
       {"model", "ch2", "/H"},
       std::string(kWriteErrorText),
       Fault::kShortWrite,
       300},
      {"the flush fails", none, {"model", "ch2", "/H"}, std::string(kWriteErrorText), Fault::kSync},
      {"the close fails",
       none,
       {"model", "ch2", "/H"},
       std::string(kWriteErrorText),
       Fault::kClose},
      {"old backup cannot go",
       none,
       {"model", "ch2", "/H"},
       std::string(kWriteErrorText),
       Fault::kRemove},
      {"backup cannot be made",
       none,
       {"model", "ch2", "/H"},
       std::string(kWriteErrorText),
       Fault::kLink},
      {"output cannot take the name",
       none,
       {"model", "ch2", "/H"},
       std::string(kWriteErrorText),
       Fault::kRename},
      {"a directory as the backup",
       [](const TempFolder& d, Chapter&, Chapter&) { ::mkdir((d / "ch2.$HP").c_str(), 0755); },
       {"model", "ch2", "/H"},
       std::string(kWriteErrorText)},
  };
}

// Builds a fresh folder, chapters and system for each row, so that nothing a failed run leaves
// behind can reach the next one.
TEST(Failures, EachPrintsItsMessageAndLosesNothing) {
  for (const FailureCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    // With 'F' and '2' the model passes the header, footer and footnote checks, so a row fails
    // only for its own reason. The rows that replace the digit show the difference: 'A' (binary
    // 1010) counts as having no headers, '5' (0101) as having no footers.
    Chapter model = MakeChapter("model", 'F', '2');
    Chapter second = MakeChapter("second", 'F', '2');
    // Has to come before the writes below, since a part changed after Bytes() would not reach the
    // disk.
    c.arrange(dir, model, second);
    dir.Write("model.CHP", model.Bytes());
    dir.Write("ch2.CHP", second.Bytes());
    // The length is passed because the bytes contain zeros, at which a plain C string would end.
    // The first literal is split so that the "E" is not read as part of the hex escape.
    dir.Write("binary.CHP",
              std::string("\x7f"
                          "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0\x01\0\0\0",
                          24));
    dir.Write("empty.CHP", "");
    std::string v200 = MakeChapter("v200", '5', '0').Bytes();
    // One changed character makes a well-formed chapter fail the version check, both as the model
    // and as the second chapter.
    v200[4] = '1';
    dir.Write("v200.CHP", v200);
    std::string lower = second.Bytes();
    lower[1] = 'd';  // "#d" is no mark
    dir.Write("lower.CHP", lower);
    // Listed after the arrangement and all the writes, so that obstacles such as "dir.CHP" count
    // as present and any difference later comes from the run.
    const std::vector<std::string> before = dir.Names();
    const std::string second_before = dir.Read("ch2.CHP");

    std::vector<std::string> words = c.words;
    // Only the two chapter names move into the scratch folder; the flag word stays as it is. The
    // size test covers rows with fewer words.
    for (std::size_t i = 0; i < words.size() && i < 2; ++i) words[i] = dir / words[i];
    FaultyFileSystem files;
    files.fault = c.fault;
    files.fault_after = c.fault_after;
    FakeSystem system(files);
    EXPECT_EQ(velta::Run(words, system), 1);
    // The whole output is compared, so a second message or a line of progress before the failure
    // would also be noticed.
    EXPECT_EQ(system.console.printed, BannerText() + c.message);
    EXPECT_EQ(dir.Read("ch2.CHP"), second_before);
    std::vector<std::string> after = dir.Names();
    if (c.fault == Fault::kLink || c.fault == Fault::kRename || c.fault == Fault::kRemove) {
      // Finishing got as far as the backup; only a copy of the old chapter can have appeared.
      std::erase(after, std::string("ch2.$HP"));
      // Whether a backup exists depends on which finishing step failed. If there is one, it must
      // hold the complete old chapter.
      if (dir.Has("ch2.$HP")) {
        EXPECT_EQ(dir.Read("ch2.$HP"), second_before);
      }
    }
    // Comparing names catches a leftover "ch2.$$$" as well as a file that went missing. Where the
    // row itself put a directory or link under that name, it must still be there.
    EXPECT_EQ(after, before);
  }
}

TEST(Failures, WhenTheModelCannotBeOpenedNothingElseIsTouched) {
  TempFolder dir;
  // Deliberately not a valid chapter. The missing model ends the run first, so neither "ch2.$$$"
  // nor "ch2.$HP" may appear beside it.
  dir.Write("ch2.CHP", "not even a chapter");
  FakeSystem system;
  EXPECT_EQ(velta::Run({dir / "nothing", dir / "ch2", "/H"}, system), 1);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"ch2.CHP"});
}

TEST(Failures, OpenFailureCodesShowAsOneCharacter) {
  EXPECT_EQ(OpenFailureText(DosCode::kAccessDenied),
            "VELTA couldn't open the specified input file, but not for any\r\n"
            " of the usual reasons.  Kindly report this message to author.  [AX] = 5");
  EXPECT_EQ(CreateFailureText(DosCode::kTooManyOpenFiles),
            "VELTA couldn't create the output file.  (Write protected maybe?)  [AX] = 4");
  // The code is shown as '0' plus its value, even above 9: 'O' is character 79, which is 48 + 31.
  EXPECT_EQ(OpenFailureText(DosCode::kGeneralFailure).back(), 'O');
}

// A chapter cut anywhere before its remainder is not taken for a chapter,
// and a finishing step that fails keeps the old chapter: either way the
// chapter's name holds exactly what it held before.
TEST(Failures, TruncatedChaptersAndFailedFinishingLeaveTheChapterAsItWas) {
  // The model has headers, footers and footnotes, so "/HF*" meets no missing feature and only the
  // cut can explain a failure.
  const Chapter model = MakeChapter("model", 'F', '2');
  const Chapter full = MakeChapter("second", '5', '2');
  const std::string bytes = full.Bytes();
  // The remainder is the last part of the file, so taking its length off the total gives the
  // offset where it begins.
  const std::size_t remainder_at = bytes.size() - full.remainder.size();
  // Tries every shorter length, from the empty file to the one that lacks just the last byte
  // before the remainder. The ASSERT checks stop at the first cut that goes wrong, and the trace
  // names it.
  for (std::size_t cut = 0; cut < remainder_at; ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    TempFolder dir;
    dir.Write("model.CHP", model.Bytes());
    dir.Write("ch2.CHP", bytes.substr(0, cut));
    FakeSystem system;
    ASSERT_EQ(velta::Run({dir / "model", dir / "ch2", "/HF*"}, system), 1);
    ASSERT_EQ(system.console.printed, BannerText() + std::string(kFormatText));
    ASSERT_EQ(dir.Read("ch2.CHP"), bytes.substr(0, cut));
    ASSERT_EQ(dir.Names(), (std::vector<std::string>{"ch2.CHP", "model.CHP"}));
  }
  // From this length on the file counts as a chapter, even with an empty remainder, so the
  // transfer gets as far as its finishing steps. Steps of seven bytes sample the remainder without
  // a run for each byte.
  for (std::size_t cut = remainder_at; cut <= bytes.size(); cut += 7) {
    SCOPED_TRACE("backup blocked, cut at " + std::to_string(cut));
    TempFolder dir;
    dir.Write("model.CHP", model.Bytes());
    dir.Write("ch2.CHP", bytes.substr(0, cut));
    // A directory holds the backup's name, so the old chapter cannot be saved there and the new
    // one must not take its place.
    ASSERT_EQ(::mkdir((dir / "ch2.$HP").c_str(), 0755), 0);
    FakeSystem system;
    ASSERT_EQ(velta::Run({dir / "model", dir / "ch2", "/HF*"}, system), 1);
    ASSERT_EQ(system.console.printed, BannerText() + std::string(kWriteErrorText));
    ASSERT_EQ(dir.Read("ch2.CHP"), bytes.substr(0, cut));
    // The directory is still there and no "ch2.$$$" remains. The names are expected in byte order,
    // where '$' comes before 'C'.
    ASSERT_EQ(dir.Names(), (std::vector<std::string>{"ch2.$HP", "ch2.CHP", "model.CHP"}));
  }
}

}  // namespace
}  // namespace velta

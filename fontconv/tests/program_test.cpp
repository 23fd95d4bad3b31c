// The built program as a user runs it: its options, the dialogue on
// standard input, the script form's exit statuses and streams.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "font_fixtures.h"
#include "help_text.h"
#include "notices.h"
#include "suite_test/program_run.h"
#include "suite_test/temp_folder.h"
#include "suite_test/whole_file.h"
#include "wrapper_fixtures.h"

namespace fontconv {
namespace {

// Runs the built program with `dir` as its working folder, so the tests name their files relative
// to it. The path of the binary is put in front here, so callers list just the options and file
// names.
suite_test::ProgramRun RunProgram(std::vector<std::string> arguments, const std::string& input,
                                  const suite_test::TempFolder& dir,
                                  const std::function<void()>& before_exec = nullptr) {
  // The list is a copy, so the insertion leaves the caller's own alone: a test can still print its
  // case's first argument after the run.
  arguments.insert(arguments.begin(), FONTCONV_BINARY);
  suite_test::ProgramCall call;
  call.command = arguments;
  call.input = input;
  call.folder = dir.Path();
  call.before_exec = before_exec;
  return suite_test::RunProgram(call);
}

// The notice is held in a local because both iterators must come from one object; two calls would
// give iterators of two different ones.
std::string NoticeText() {
  const auto notice = StartupNotice();
  return {notice.begin(), notice.end()};
}

// A small font in a resource fork: clear text, 3,000 bytes of 33h as the binary part, and the
// closing text. The pipe test builds its expected PFB from the same three parts, so a change here
// must be made there too.
std::string ExampleFork() {
  return test::BuildResourceFork(
      test::PostResources({"%!FontType1\r", std::string(3000, '\x33'), "cleartomark\r"}));
}

// The input given with --help would answer the dialogue's prompts. Since the output must equal the
// help text exactly, one prompt would fail the test.
TEST(Program, HelpAndVersionTouchNoFile) {
  suite_test::TempFolder dir;
  const auto help = RunProgram({"--help"}, "font.afm\nfont.pfm\n\n", dir);
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: fontconv\n", 0), 0u) << help.out;
  EXPECT_EQ(help.out, HelpText());
  const auto version = RunProgram({"--version"}, "", dir);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "fontconv " FONTCONV_VERSION "\nDocument suite " SUITE_VERSION "\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "font.pfm"));
}

// The two input lines answer the first two prompts and the input ends at the third. That end is a
// normal way out: a line end closes the prompt, the status is 0, and the PFM asked for before it
// is there.
TEST(Program, RunsTheDialogueOnStandardInputAndEndsAtItsEnd) {
  suite_test::TempFolder dir;
  dir.Write("f.afm", "FontName F\nC 65 ; WX 500 ; N A ;\n");

  const auto ran = RunProgram({}, "f.afm\nf.pfm\n", dir);
  EXPECT_EQ(ran.status, 0);
  EXPECT_EQ(ran.out,
            NoticeText() +
                "Enter AFM metric filename:   Enter output filename:       "
                "Enter font outline filename: \n");
  EXPECT_GT(dir.Read("f.pfm").size(), 200u);

  // Any argument at all that is not an option is an error: no dialogue.
  const auto other = RunProgram({"--helpme"}, "f.afm\ng.pfm\n", dir);
  EXPECT_EQ(other.status, 2);
  EXPECT_EQ(other.out, "");
  // The input names a readable AFM file and a new output, so g.pfm would appear if the dialogue
  // had run.
  EXPECT_FALSE(dir.Has("g.pfm"));
}

TEST(Program, HoldsItsNoticesOnlyScrambled) {
  const std::string program = suite_test::ReadWholeFile(FONTCONV_BINARY);
  // Needed before the searches: nothing is ever found in an empty string, so a failed read would
  // pass them all.
  ASSERT_FALSE(program.empty());
  const auto field = CopyrightField();
  // This constructor stops at the first zero byte, so the field must hold one, and what follows it
  // is left out of the search.
  const std::string copyright(reinterpret_cast<const char*>(field.data()));
  // Any line of the start-up notice, and the dfCopyright text, would show.
  const std::string text = NoticeText();
  // Walks the notice line by line; a last line without a line end runs to the end of the text.
  for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
    end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    // Short lines prove nothing, as they may stand in the program for other reasons, and an empty
    // one is found at offset 0 of any string.
    if (line.size() >= 16) {
      EXPECT_EQ(program.find(line), std::string::npos) << line;
    }
  }
  EXPECT_EQ(program.find(copyright), std::string::npos) << copyright;
}

// The cases share one folder and their order matters: the second writes the f.pfb that the fourth
// is refused, and the fifth may replace it by --force. In the fifth, f.afm is read as a fork, so
// its first four letters "Font" become the offset 466F6E74h.
TEST(Program, ScriptFormEndsWithItsStatusAndNoNotice) {
  suite_test::TempFolder dir;
  dir.Write("f.afm", "FontName F\nC 65 ; WX 500 ; N A ;\n");
  dir.Write("f.bin", test::MacBinaryOf(ExampleFork()));
  const std::string usage = ShortUsage() + "Try 'fontconv --help' for more.\n";
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string errors;
  } cases[] = {
      {{"--pfm", "f.afm"}, 0, ""},
      {{"--pfb", "f.bin"}, 0, ""},
      {{"--hex", "f.bin", "-o", "f.txt"}, 0, ""},
      {{"--pfb", "f.bin"}, 1, "fontconv: f.pfb: exists; --force replaces it\n"},
      {{"--pfb", "f.afm", "f.bin", "--force"},
       1,
       "fontconv: f.afm: INVALID FONT FORMAT: the data area offset 466F6E74h is above FFFFh\n"},
      {{"--pfb"}, 2, "fontconv: no input file named\n" + usage},
      {{"--pfm", "--hex", "f.afm"},
       2,
       "fontconv: give only one of --pfm, --pfb and --hex\n" + usage},
      {{"--pfm", "-x\ny", "f.afm"}, 2, "fontconv: unknown option -x?y\n" + usage},
  };
  for (const auto& c : cases) {
    const auto ran = RunProgram(c.arguments, "f.afm\nf.pfm\n", dir);
    EXPECT_EQ(ran.status, c.status) << c.arguments[0] << " " << c.arguments.back();
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err, c.errors);
  }
  // Written by the third case through -o; the 12 bytes are the whole clear text, its CR included.
  EXPECT_EQ(dir.Read("f.txt").substr(0, 12), "%!FontType1\r");
}

// A PFB segment's length stands before its bytes, and a pipe cannot be sought back to fill it in,
// so the lengths must be right when first written.
TEST(Program, WritesAPfbToAPipeWithItsLengths) {
  suite_test::TempFolder dir;
  dir.Write("f.hqx", test::BinHexOf(ExampleFork()));
  const auto ran = RunProgram({"--pfb", "-o", "-", "f.hqx"}, "", dir);
  EXPECT_EQ(ran.status, 0) << ran.err;
  EXPECT_TRUE(ran.out ==
              test::BuildPfb({"%!FontType1\r", std::string(3000, '\x33'), "cleartomark\r"}));
}

TEST(Program, AWriteThatFailsLeavesTheOldFileAsItWas) {
  suite_test::TempFolder dir;
  dir.Write("f.rsrc", ExampleFork());
  dir.Write("f.pfa", "old");
  // A file size limit makes every write past 1024 bytes fail.
  const auto ran = RunProgram({"--hex", "--force", "f.rsrc"}, "", dir, [] {
    // By default this signal kills the process. Ignored, it lets the write fail with "File too
    // large" instead, and an ignored signal stays ignored across exec, as the limit does.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1024, 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
  });
  EXPECT_EQ(ran.status, 1);
  EXPECT_EQ(ran.err, "fontconv: f.pfa: CANNOT WRITE OUTPUT FILE: File too large\n");
  EXPECT_EQ(dir.Read("f.pfa"), "old");
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    files += !entry.is_directory();
  // f.rsrc and f.pfa; a partly written file left behind would make three.
  EXPECT_EQ(files, 2u);
}

// With -o -: a closed standard output is told before the input is read
// (the input, opened on the free descriptor 1, would be taken for the
// output); a pipe whose reader has gone ends the run at once and quietly,
// killed by the broken pipe, as cat is.
TEST(Program, StandardOutputClosedOrWithoutAReaderEndsTheRunAsItShould) {
  suite_test::TempFolder dir;
  dir.Write("f.rsrc", ExampleFork());
  const struct {
    suite_test::Output output;
    // A death by signal is given as the shell gives it, 128 plus the signal's number: 141 where
    // SIGPIPE is 13.
    int status;
    std::string errors;
  } cases[] = {
      {suite_test::Output::kClosed, 1, "fontconv: standard output is closed\n"},
      {suite_test::Output::kClosedPipe, 128 + SIGPIPE, ""},
  };
  for (const auto& c : cases) {
    for (const char* form : {"--pfb", "--hex"}) {
      suite_test::ProgramCall call;
      call.command = {FONTCONV_BINARY, form, "-o", "-", "f.rsrc"};
      call.folder = dir.Path();
      call.output = c.output;
      const auto ran = suite_test::RunProgram(call);
      EXPECT_EQ(ran.status, c.status) << form << " " << c.errors;
      EXPECT_EQ(ran.err, c.errors) << form;
      EXPECT_EQ(dir.Names(), std::vector<std::string>{"f.rsrc"}) << form;
    }
  }
}

TEST(Program, HelpThatCannotBeWrittenSaysWhy) {
  suite_test::TempFolder dir;
  for (const char* word : {"--help", "--version"}) {
    suite_test::ProgramCall call;
    call.command = {FONTCONV_BINARY, word};
    call.folder = dir.Path();
    // /dev/full can be opened, but each write to it fails for lack of space.
    call.output = suite_test::Output::kDevFull;
    const auto ran = suite_test::RunProgram(call);
    EXPECT_EQ(ran.status, 1) << word;
    EXPECT_EQ(ran.err, "fontconv: standard output: No space left on device\n") << word;
  }
}

}  // namespace
}  // namespace fontconv

// The script form, run through the library as main runs it: the outputs
// it names, what it never replaces, and how each failure is told.
#include "script_run.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "script_fixture.h"

namespace fontconv::test {
namespace {

namespace fs = std::filesystem;

// Each output must equal, byte for byte, what the stream converters give for the same font,
// whichever wrapper it came in. The default name changes the extension to that of the form, and
// the "._" of an AppleDouble name is dropped: "._Times" gives Times.pfb.
TEST_F(ScriptRunTest, WritesEachFormBesideItsInput) {
  const std::string pfb = Reference(ExampleFork(), false);
  const std::string hex = Reference(ExampleFork(), false, OutlineMode::kAscii);
  const struct {
    std::vector<std::string> arguments;
    const char* output;
    std::string bytes;
  } cases[] = {
      {{"--pfm", dir_ / "times.afm"}, "times.pfm", Reference(kAfm, true)},
      {{"--pfb", dir_ / "times.rsrc"}, "times.pfb", pfb},
      {{"--pfb", dir_ / "times.bin"}, "times.pfb", pfb},
      {{"--pfb", dir_ / "._Times"}, "Times.pfb", pfb},
      {{"--hex", dir_ / "times.hqx"}, "times.pfa", hex},
      {{"--hex", dir_ / "._Times"}, "Times.pfa", hex},
      {{"--pfb", "-o", dir_ / "elsewhere.font", dir_ / "times.hqx"}, "elsewhere.font", pfb},
  };
  for (const auto& c : cases) {
    const Result result = RunScriptForm(c.arguments);
    EXPECT_EQ(result.status, 0) << c.output;
    EXPECT_EQ(result.errors, "") << c.output;
    EXPECT_TRUE(dir_.Read(c.output) == c.bytes) << c.output;
    // Several cases give the same name, such as times.pfb from times.rsrc and from times.bin;
    // without --force the later one would be refused if the file stayed.
    fs::remove(dir_ / c.output);
  }
}

TEST_F(ScriptRunTest, TheCodePageChangesOnlyThePfmItIsGivenFor) {
  // The code -1 leaves Euro unencoded, so only the code page can give it a place.
  const std::string afm = std::string(kAfm) + "C -1 ; WX 400 ; N Euro ;\n";
  dir_.Write("euro.afm", afm);
  const Result page = RunScriptForm({"--pfm", "--codepage=1252", dir_ / "euro.afm"});
  EXPECT_EQ(page.status, 0) << page.errors;
  const std::string pfm = dir_.Read("euro.pfm");
  // Euro at 80h, unencoded in the AFM, and the first character A (41h).
  EXPECT_EQ(pfm.at(95), 0x41);
  // The double word at 123 is the offset of the width table, which has two bytes for each
  // character from the first one on. Euro is entry 80h - 41h = 63, so its width lies 126 bytes
  // into the table.
  EXPECT_EQ(test::Word(pfm, test::DoubleWord(pfm, 123) + 2 * (0x80 - 0x41)), 400u);
  // Without the option the result must be that of the plain converter again: the page of the run
  // before leaves no trace. --force is needed because euro.pfm now exists.
  const Result table = RunScriptForm({"--pfm", "--force", dir_ / "euro.afm"});
  EXPECT_EQ(table.status, 0) << table.errors;
  EXPECT_TRUE(dir_.Read("euro.pfm") == Reference(afm, true));
}

// t1mac writes such fonts: the binary part runs to the end-of-font
// resource, with no closing clear text.
TEST_F(ScriptRunTest, AFontThatEndsWithItsBinaryPartConvertsInBothForms) {
  // Each resource is a type and its content: 1 for clear text, 2 for binary, 5 for the end of the
  // font.
  std::vector<test::Resource> resources = {{1, "%!FontType1-1.0: F\rcurrentfile eexec\r"}};
  // The zeros and the cleartomark are inside the binary resources here, so they must stay part of
  // the binary segment.
  test::AppendPieces(resources, 2, std::string(5000, '\x7E') + "0000\rcleartomark\r");
  resources.push_back({5, ""});
  const std::string fork = test::BuildResourceFork(resources);
  dir_.Write("ends.bin", test::MacBinaryOf(fork));
  const Result pfb = RunScriptForm({"--pfb", dir_ / "ends.bin"});
  EXPECT_EQ(pfb.status, 0) << pfb.errors;
  const test::Type1Parts parts = {
      resources[0].content, std::string(5000, '\x7E') + "0000\rcleartomark\r", ""};
  EXPECT_TRUE(dir_.Read("ends.pfb") == test::BuildPfb(parts));
  const Result hex = RunScriptForm({"--hex", dir_ / "ends.bin"});
  EXPECT_EQ(hex.status, 0) << hex.errors;
  // Even the cleartomark comes out as hex digits, and no clear text follows them.
  EXPECT_TRUE(dir_.Read("ends.pfa") == parts.clear_text + test::HexOf(parts.binary));
}

// A refusal costs only its own input: the second font is still converted, but the status of the
// whole run stays 1.
TEST_F(ScriptRunTest, NeverReplacesWithoutForceAndGoesOnWithTheNextInput) {
  dir_.Write("times.pfb", "old");
  const Result refused = RunScriptForm({"--pfb", dir_ / "times.rsrc", dir_ / "._Times"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.errors,
            "fontconv: " + (dir_ / "times.pfb") + ": exists; --force replaces it\n");
  EXPECT_EQ(dir_.Read("times.pfb"), "old");
  EXPECT_TRUE(fs::exists(dir_ / "Times.pfb"));

  // A mode that a new file would not get under the common umask 022, which gives 0644; so the
  // check below shows that the replaced file's own mode was kept.
  ASSERT_EQ(chmod((dir_ / "times.pfb").c_str(), 0640), 0);
  const Result forced = RunScriptForm({"--pfb", "--force", dir_ / "times.rsrc"});
  EXPECT_EQ(forced.status, 0) << forced.errors;
  EXPECT_TRUE(dir_.Read("times.pfb") == Reference(ExampleFork(), false));
  EXPECT_EQ(fs::status(dir_ / "times.pfb").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ScriptRunTest, NewFilesTakeTheUmask) {
  // 0666 without the bits of 027 is 0640, the mode expected below.
  const mode_t old_mask = umask(027);
  const Result result = RunScriptForm({"--pfm", dir_ / "times.afm"});
  // The mask belongs to the whole process, so it is put back before any check and later tests do
  // not run under it.
  umask(old_mask);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(fs::status(dir_ / "times.pfm").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ScriptRunTest, ALinkedOutputIsReplacedThroughItsLink) {
  dir_.Write("target.pfb", "old");
  // A relative target is looked up from the link's own folder, so the link finds target.pfb
  // wherever the test runs.
  ASSERT_EQ(symlink("target.pfb", (dir_ / "link.pfb").c_str()), 0);
  const Result result =
      RunScriptForm({"--pfb", "--force", "-o", dir_ / "link.pfb", dir_ / "times.rsrc"});
  EXPECT_EQ(result.status, 0) << result.errors;
  // Renaming a new file onto the link's name would turn link.pfb into a plain file and leave
  // target.pfb with its old bytes; this check and the next exclude both.
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.pfb"));
  EXPECT_TRUE(dir_.Read("target.pfb") == Reference(ExampleFork(), false));
}

// The same file must be known under any of its names. A hard link shows why comparing paths is not
// enough: its name has nothing in common with the input's. --force does not lift the refusal, and
// without it this message comes rather than "exists".
TEST_F(ScriptRunTest, RefusesTheInputItselfAsOutput) {
  ASSERT_EQ(link((dir_ / "times.rsrc").c_str(), (dir_ / "hard.rsrc").c_str()), 0);
  ASSERT_EQ(symlink("times.rsrc", (dir_ / "soft.rsrc").c_str()), 0);
  // With --pfb the default output name of x.pfb is x.pfb again, so the first case meets its input
  // without -o.
  dir_.Write("x.pfb", ExampleFork());
  const std::string original = ExampleFork();
  const struct {
    std::vector<std::string> arguments;
    std::string output;
  } cases[] = {
      {{"--pfb", "--force", dir_ / "x.pfb"}, dir_ / "x.pfb"},
      {{"--pfb", "--force", "-o", dir_ / "times.rsrc", dir_ / "times.rsrc"}, dir_ / "times.rsrc"},
      {{"--hex", "--force", "-o", dir_ / "hard.rsrc", dir_ / "times.rsrc"}, dir_ / "hard.rsrc"},
      {{"--hex", "--force", "-o", dir_ / "soft.rsrc", dir_ / "times.rsrc"}, dir_ / "soft.rsrc"},
      {{"--hex", "-o", dir_ / "./times.rsrc", dir_ / "soft.rsrc"}, dir_ / "./times.rsrc"},
  };
  for (const auto& c : cases) {
    const Result result = RunScriptForm(c.arguments);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors, "fontconv: " + c.output + ": is the input itself\n");
    EXPECT_TRUE(dir_.Read("times.rsrc") == original);
  }
  // Standard output sent to the input file.
  std::FILE* input_as_output = std::fopen((dir_ / "times.rsrc").c_str(), "ab");
  const Result result = RunScriptForm({"--hex", "-o", "-", dir_ / "times.rsrc"}, input_as_output);
  // Closed only after the run, which writes through this stream's descriptor.
  std::fclose(input_as_output);
  EXPECT_EQ(result.errors, "fontconv: standard output: is the input itself\n");
  EXPECT_TRUE(dir_.Read("times.rsrc") == original);
}

TEST_F(ScriptRunTest, EachFailureIsOneLineAndLeavesNoNewFile) {
  // The first four bytes, 01 02 20 6E, are read as the data offset 102206Eh of the message.
  dir_.Write("bad.rsrc", "\x01\x02 not a font");
  dir_.Write("bad.afm", "StartFontMetrics 2.0\n");
  // Its first segment header would have been written before the refusal.
  dir_.Write("past.rsrc", test::BigEndian32(0x7000) + std::string(296, '\0'));
  const std::string hqx = test::BinHexOf(ExampleFork());
  // Half of the text is enough to get past the header and end inside the resource fork.
  dir_.Write("bad.hqx", hqx.substr(0, hqx.size() / 2));
  fs::create_directory(dir_ / "folder");
  const std::string missing = dir_ / "missing.rsrc";
  // /dev/zero never ends and holds no line end, so that case finishes only because a line is
  // limited to 4,096 characters.
  const struct {
    std::vector<std::string> arguments;
    std::string line;
  } cases[] = {
      {{"--pfb", missing},
       missing + ": CANNOT OPEN " + missing + " FOR READ: No such file or directory"},
      {{"--pfm", dir_ / "folder"},
       dir_ / "folder" + ": CANNOT OPEN " + (dir_ / "folder") + " FOR READ: Is a directory"},
      {{"--pfb", dir_ / "bad.rsrc"},
       dir_ / "bad.rsrc" + ": INVALID FONT FORMAT: the data area offset 102206Eh is above FFFFh"},
      {{"--hex", dir_ / "bad.hqx"},
       dir_ / "bad.hqx" +
           ": INVALID FONT FORMAT: the BinHex data ends inside the resource fork (length 5,371), "
           "at the end of the file"},
      {{"--pfm", dir_ / "bad.afm"},
       dir_ / "bad.afm" + ": INVALID AFM FORMAT: no character metrics line"},
      {{"--pfb", dir_ / "past.rsrc"},
       dir_ / "past.rsrc" +
           ": INVALID FONT FORMAT: the data area offset 7000h lies past the end of the file (300 "
           "bytes)"},
      {{"--pfm", "--codepage=1252", "-o", dir_ / "zero.pfm", "/dev/zero"},
       "/dev/zero: INVALID AFM FORMAT: line 1: longer than 4,096 characters"},
      {{"--pfb", "-o", dir_ / "no/such/x.pfb", dir_ / "times.rsrc"},
       dir_ / "no/such/x.pfb" + ": CANNOT OPEN " + (dir_ / "no/such/x.pfb") +
           " FOR WRITE: No such file or directory"},
      {{"--pfb", "--force", "-o", dir_ / "folder", dir_ / "times.rsrc"},
       dir_ / "folder" + ": CANNOT OPEN " + (dir_ / "folder") + " FOR WRITE: Is a directory"},
  };
  for (const auto& c : cases) {
    // Taken anew for each case; the same list afterwards means that neither an output nor a
    // temporary file was left.
    const auto before = dir_.Names();
    const Result result = RunScriptForm(c.arguments);
    EXPECT_EQ(result.status, 1) << c.line;
    EXPECT_EQ(result.errors, "fontconv: " + c.line + "\n");
    EXPECT_EQ(dir_.Names(), before) << c.line;
  }
}

TEST_F(ScriptRunTest, ANameWithALineEndStillMakesOneLine) {
  // The line end and the byte 7Fh must each be shown as a question mark, in both places where the
  // message gives the name.
  const std::string name = dir_ / "two\nlines\x7F.afm";
  const std::string shown = dir_ / "two?lines?.afm";
  const Result result = RunScriptForm({"--pfm", name});
  EXPECT_EQ(
      result.errors,
      "fontconv: " + shown + ": CANNOT OPEN " + shown + " FOR READ: No such file or directory\n");
}

TEST_F(ScriptRunTest, AFailedConversionKeepsTheOldFileAsItWas) {
  // The fork is cut before it is wrapped, so the wrapper fits its content and the fault is in the
  // fork: 3,000 bytes cannot hold the font's 5,000 binary ones.
  dir_.Write("bad.bin", test::MacBinaryOf(ExampleFork().substr(0, 3000)));
  dir_.Write("bad.pfb", "old");
  const auto before = dir_.Names();
  const Result result = RunScriptForm({"--pfb", "--force", dir_ / "bad.bin"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(dir_.Read("bad.pfb"), "old");
  EXPECT_EQ(dir_.Names(), before);
}

// Outside the test because the lambda that counts it down captures nothing.
int allocations_left = 0;

TEST_F(ScriptRunTest, AnAllocationFailureEndsTheRunAtOnce) {
  NodeAllocator failing;
  failing.allocate = [](std::size_t size) -> void* {
    // The count is tested before it is lowered: 2 would let two allocations succeed, and 0 fails
    // the first.
    return allocations_left-- > 0 ? std::malloc(size) : nullptr;
  };
  allocations_left = 0;
  dir_.Write("other.afm", kAfm);
  const Result result =
      RunScriptForm({"--pfm", dir_ / "times.afm", dir_ / "other.afm"}, nullptr, failing);
  // Not the 1 of a refused input: running out of memory ends the run, so other.afm is not tried
  // although it is a good file.
  EXPECT_EQ(result.status, 255);
  EXPECT_EQ(result.errors, "fontconv: " + (dir_ / "times.afm") + ": Malloc error\n");
  EXPECT_FALSE(fs::exists(dir_ / "times.pfm"));
  EXPECT_FALSE(fs::exists(dir_ / "other.pfm"));
}

}  // namespace
}  // namespace fontconv::test

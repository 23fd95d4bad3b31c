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

TEST_F(ScriptRunTest, WritesEachFormBesideItsInput) {
  const std::string pfb = Reference(ExampleFork(), false);
  const std::string hex = Reference(ExampleFork(), false, OutlineMode::kAscii);
  const struct {
    std::vector<std::string> arguments;
    const char* output;
    std::string bytes;
  } cases[] = {
      {{"--pfm", dir / "times.afm"}, "times.pfm", Reference(kAfm, true)},
      {{"--pfb", dir / "times.rsrc"}, "times.pfb", pfb},
      {{"--pfb", dir / "times.bin"}, "times.pfb", pfb},
      {{"--pfb", dir / "._Times"}, "Times.pfb", pfb},
      {{"--hex", dir / "times.hqx"}, "times.pfa", hex},
      {{"--hex", dir / "._Times"}, "Times.pfa", hex},
      {{"--pfb", "-o", dir / "elsewhere.font", dir / "times.hqx"}, "elsewhere.font", pfb},
  };
  for (const auto& c : cases) {
    const Result result = RunScriptForm(c.arguments);
    EXPECT_EQ(result.status, 0) << c.output;
    EXPECT_EQ(result.errors, "") << c.output;
    EXPECT_TRUE(test::ReadFile(dir / c.output) == c.bytes) << c.output;
    fs::remove(dir / c.output);
  }
}

TEST_F(ScriptRunTest, TheCodePageChangesOnlyThePfmItIsGivenFor) {
  const std::string afm = std::string(kAfm) + "C -1 ; WX 400 ; N Euro ;\n";
  test::WriteFile(dir / "euro.afm", afm);
  const Result page = RunScriptForm({"--pfm", "--codepage=1252", dir / "euro.afm"});
  EXPECT_EQ(page.status, 0) << page.errors;
  const std::string pfm = test::ReadFile(dir / "euro.pfm");
  // Euro at 80h, unencoded in the AFM, and the first character A (41h).
  EXPECT_EQ(pfm.at(95), 0x41);
  EXPECT_EQ(test::Word(pfm, test::DoubleWord(pfm, 123) + 2 * (0x80 - 0x41)), 400u);
  const Result table = RunScriptForm({"--pfm", "--force", dir / "euro.afm"});
  EXPECT_EQ(table.status, 0) << table.errors;
  EXPECT_TRUE(test::ReadFile(dir / "euro.pfm") == Reference(afm, true));
}

// t1mac writes such fonts: the binary part runs to the end-of-font
// resource, with no closing clear text.
TEST_F(ScriptRunTest, AFontThatEndsWithItsBinaryPartConvertsInBothForms) {
  std::vector<test::Resource> resources = {{1, "%!FontType1-1.0: F\rcurrentfile eexec\r"}};
  test::AppendPieces(resources, 2, std::string(5000, '\x7E') + "0000\rcleartomark\r");
  resources.push_back({5, ""});
  const std::string fork = test::BuildResourceFork(resources);
  test::WriteFile(dir / "ends.bin", test::MacBinaryOf(fork));
  const Result pfb = RunScriptForm({"--pfb", dir / "ends.bin"});
  EXPECT_EQ(pfb.status, 0) << pfb.errors;
  const test::Type1Parts parts = {
      resources[0].content, std::string(5000, '\x7E') + "0000\rcleartomark\r", ""};
  EXPECT_TRUE(test::ReadFile(dir / "ends.pfb") == test::BuildPfb(parts));
  const Result hex = RunScriptForm({"--hex", dir / "ends.bin"});
  EXPECT_EQ(hex.status, 0) << hex.errors;
  EXPECT_TRUE(test::ReadFile(dir / "ends.pfa") == parts.clear_text + test::HexOf(parts.binary));
}

TEST_F(ScriptRunTest, NeverReplacesWithoutForceAndGoesOnWithTheNextInput) {
  test::WriteFile(dir / "times.pfb", "old");
  const Result refused = RunScriptForm({"--pfb", dir / "times.rsrc", dir / "._Times"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.errors, "fontconv: " + (dir / "times.pfb") + ": exists; --force replaces it\n");
  EXPECT_EQ(test::ReadFile(dir / "times.pfb"), "old");
  EXPECT_TRUE(fs::exists(dir / "Times.pfb"));

  ASSERT_EQ(chmod((dir / "times.pfb").c_str(), 0640), 0);
  const Result forced = RunScriptForm({"--pfb", "--force", dir / "times.rsrc"});
  EXPECT_EQ(forced.status, 0) << forced.errors;
  EXPECT_TRUE(test::ReadFile(dir / "times.pfb") == Reference(ExampleFork(), false));
  EXPECT_EQ(fs::status(dir / "times.pfb").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ScriptRunTest, NewFilesTakeTheUmask) {
  const mode_t old_mask = umask(027);
  const Result result = RunScriptForm({"--pfm", dir / "times.afm"});
  umask(old_mask);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(fs::status(dir / "times.pfm").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ScriptRunTest, ALinkedOutputIsReplacedThroughItsLink) {
  test::WriteFile(dir / "target.pfb", "old");
  ASSERT_EQ(symlink("target.pfb", (dir / "link.pfb").c_str()), 0);
  const Result result =
      RunScriptForm({"--pfb", "--force", "-o", dir / "link.pfb", dir / "times.rsrc"});
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_TRUE(fs::is_symlink(dir / "link.pfb"));
  EXPECT_TRUE(test::ReadFile(dir / "target.pfb") == Reference(ExampleFork(), false));
}

TEST_F(ScriptRunTest, RefusesTheInputItselfAsOutput) {
  ASSERT_EQ(link((dir / "times.rsrc").c_str(), (dir / "hard.rsrc").c_str()), 0);
  ASSERT_EQ(symlink("times.rsrc", (dir / "soft.rsrc").c_str()), 0);
  test::WriteFile(dir / "x.pfb", ExampleFork());
  const std::string original = ExampleFork();
  const struct {
    std::vector<std::string> arguments;
    std::string output;
  } cases[] = {
      {{"--pfb", "--force", dir / "x.pfb"}, dir / "x.pfb"},
      {{"--pfb", "--force", "-o", dir / "times.rsrc", dir / "times.rsrc"}, dir / "times.rsrc"},
      {{"--hex", "--force", "-o", dir / "hard.rsrc", dir / "times.rsrc"}, dir / "hard.rsrc"},
      {{"--hex", "--force", "-o", dir / "soft.rsrc", dir / "times.rsrc"}, dir / "soft.rsrc"},
      {{"--hex", "-o", dir / "./times.rsrc", dir / "soft.rsrc"}, dir / "./times.rsrc"},
  };
  for (const auto& c : cases) {
    const Result result = RunScriptForm(c.arguments);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors, "fontconv: " + c.output + ": is the input itself\n");
    EXPECT_TRUE(test::ReadFile(dir / "times.rsrc") == original);
  }
  // Standard output sent to the input file.
  std::FILE* input_as_output = std::fopen((dir / "times.rsrc").c_str(), "ab");
  const Result result = RunScriptForm({"--hex", "-o", "-", dir / "times.rsrc"}, input_as_output);
  std::fclose(input_as_output);
  EXPECT_EQ(result.errors, "fontconv: standard output: is the input itself\n");
  EXPECT_TRUE(test::ReadFile(dir / "times.rsrc") == original);
}

TEST_F(ScriptRunTest, EachFailureIsOneLineAndLeavesNoNewFile) {
  test::WriteFile(dir / "bad.rsrc", "\x01\x02 not a font");
  test::WriteFile(dir / "bad.afm", "StartFontMetrics 2.0\n");
  // Its first segment header would have been written before the refusal.
  test::WriteFile(dir / "past.rsrc", test::BigEndian32(0x7000) + std::string(296, '\0'));
  const std::string hqx = test::BinHexOf(ExampleFork());
  test::WriteFile(dir / "bad.hqx", hqx.substr(0, hqx.size() / 2));
  fs::create_directory(dir / "folder");
  const std::string missing = dir / "missing.rsrc";
  const struct {
    std::vector<std::string> arguments;
    std::string line;
  } cases[] = {
      {{"--pfb", missing},
       missing + ": CANNOT OPEN " + missing + " FOR READ: No such file or directory"},
      {{"--pfm", dir / "folder"},
       dir / "folder" + ": CANNOT OPEN " + (dir / "folder") + " FOR READ: Is a directory"},
      {{"--pfb", dir / "bad.rsrc"},
       dir / "bad.rsrc" + ": INVALID FONT FORMAT: the data area offset 102206Eh is above FFFFh"},
      {{"--hex", dir / "bad.hqx"},
       dir / "bad.hqx" +
           ": INVALID FONT FORMAT: the BinHex data ends inside the resource fork (length 5,371), "
           "at the end of the file"},
      {{"--pfm", dir / "bad.afm"},
       dir / "bad.afm" + ": INVALID AFM FORMAT: no character metrics line"},
      {{"--pfb", dir / "past.rsrc"},
       dir / "past.rsrc" +
           ": INVALID FONT FORMAT: the data area offset 7000h lies past the end of the file (300 "
           "bytes)"},
      {{"--pfm", "--codepage=1252", "-o", dir / "zero.pfm", "/dev/zero"},
       "/dev/zero: INVALID AFM FORMAT: line 1: longer than 4,096 characters"},
      {{"--pfb", "-o", dir / "no/such/x.pfb", dir / "times.rsrc"},
       dir / "no/such/x.pfb" + ": CANNOT OPEN " + (dir / "no/such/x.pfb") +
           " FOR WRITE: No such file or directory"},
      {{"--pfb", "--force", "-o", dir / "folder", dir / "times.rsrc"},
       dir / "folder" + ": CANNOT OPEN " + (dir / "folder") + " FOR WRITE: Is a directory"},
  };
  for (const auto& c : cases) {
    const auto before = Listing(dir);
    const Result result = RunScriptForm(c.arguments);
    EXPECT_EQ(result.status, 1) << c.line;
    EXPECT_EQ(result.errors, "fontconv: " + c.line + "\n");
    EXPECT_EQ(Listing(dir), before) << c.line;
  }
}

TEST_F(ScriptRunTest, ANameWithALineEndStillMakesOneLine) {
  const std::string name = dir / "two\nlines\x7F.afm";
  const std::string shown = dir / "two?lines?.afm";
  const Result result = RunScriptForm({"--pfm", name});
  EXPECT_EQ(
      result.errors,
      "fontconv: " + shown + ": CANNOT OPEN " + shown + " FOR READ: No such file or directory\n");
}

TEST_F(ScriptRunTest, AFailedConversionKeepsTheOldFileAsItWas) {
  test::WriteFile(dir / "bad.bin", test::MacBinaryOf(ExampleFork().substr(0, 3000)));
  test::WriteFile(dir / "bad.pfb", "old");
  const auto before = Listing(dir);
  const Result result = RunScriptForm({"--pfb", "--force", dir / "bad.bin"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(test::ReadFile(dir / "bad.pfb"), "old");
  EXPECT_EQ(Listing(dir), before);
}

int allocations_left = 0;

TEST_F(ScriptRunTest, AnAllocationFailureEndsTheRunAtOnce) {
  NodeAllocator failing;
  failing.allocate = [](std::size_t size) -> void* {
    return allocations_left-- > 0 ? std::malloc(size) : nullptr;
  };
  allocations_left = 0;
  test::WriteFile(dir / "other.afm", kAfm);
  const Result result =
      RunScriptForm({"--pfm", dir / "times.afm", dir / "other.afm"}, nullptr, failing);
  EXPECT_EQ(result.status, 255);
  EXPECT_EQ(result.errors, "fontconv: " + (dir / "times.afm") + ": Malloc error\n");
  EXPECT_FALSE(fs::exists(dir / "times.pfm"));
  EXPECT_FALSE(fs::exists(dir / "other.pfm"));
}

}  // namespace
}  // namespace fontconv::test

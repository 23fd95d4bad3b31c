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

#include "afm_reader.h"
#include "font_fixtures.h"
#include "outline_converter.h"
#include "temp_dir.h"
#include "wrapper_fixtures.h"

namespace fontconv {
namespace {

namespace fs = std::filesystem;

constexpr char kAfm[] = "FontName F\nFamilyName F\nC 65 ; WX 500 ; N A ;\n";

std::string ExampleFork() {
  return test::BuildResourceFork(test::PostResources(
      {"%!FontType1-1.0: F\rcurrentfile eexec\r", std::string(5000, '\x7E'), "cleartomark\r"}));
}

// The bytes the dialogue's converters make of `input`.
std::string Reference(const std::string& input, bool afm, OutlineMode mode = OutlineMode::kBinary) {
  std::FILE* in = test::StreamOf(input);
  std::FILE* out = std::tmpfile();
  if (afm) {
    ReadAfm(in, out, stderr);
  } else {
    ConvertOutline(in, out, mode, stderr);
  }
  std::fclose(in);
  return test::DrainAndClose(out);
}

struct Result {
  int status;
  std::string errors;
};

// Runs the script form with `arguments`; `standard_output` stands for the
// program's own (a file when not given).
Result RunScriptForm(const std::vector<std::string>& arguments,
                     std::FILE* standard_output = nullptr, NodeAllocator allocator = {}) {
  const Command command = ParseCommandLine(arguments);
  EXPECT_EQ(command.action, Command::Action::kConvert) << command.usage_error;
  std::FILE* errors = std::tmpfile();
  std::FILE* out = standard_output != nullptr ? standard_output : std::tmpfile();
  Result result{RunScript(command, out, errors, allocator), ""};
  if (standard_output == nullptr) std::fclose(out);
  result.errors = test::DrainAndClose(errors);
  return result;
}

std::vector<std::string> Listing(const test::TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.Path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class ScriptRunTest : public testing::Test {
 protected:
  void SetUp() override {
    test::WriteFile(dir / "times.afm", kAfm);
    test::WriteFile(dir / "times.rsrc", ExampleFork());
    test::WriteFile(dir / "times.bin", test::MacBinaryOf(ExampleFork()));
    test::WriteFile(dir / "._Times",
                    test::AppleSingleOf(ExampleFork(), test::AppleSingleOptions().Double()));
    test::WriteFile(dir / "times.hqx", test::BinHexOf(ExampleFork()));
  }
  test::TempDir dir;
};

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
}

TEST_F(ScriptRunTest, EachFailureIsOneLineAndLeavesNoNewFile) {
  test::WriteFile(dir / "bad.rsrc", "\x01\x02 not a font");
  test::WriteFile(dir / "bad.afm", "StartFontMetrics 2.0\n");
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
      {{"--pfb", dir / "bad.rsrc"}, dir / "bad.rsrc" + ": INVALID FONT FORMAT"},
      {{"--hex", dir / "bad.hqx"}, dir / "bad.hqx" + ": INVALID FONT FORMAT"},
      {{"--pfm", dir / "bad.afm"}, dir / "bad.afm" + ": INVALID AFM FORMAT"},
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

// What a reader at the other end of a pipe receives from `run`.
std::string ThroughAPipe(const std::function<void(std::FILE*)>& run) {
  int ends[2];
  if (pipe(ends) != 0) return "no pipe";
  std::string received;
  std::thread reader([&] {
    char buffer[4096];
    ssize_t got;
    while ((got = read(ends[0], buffer, sizeof buffer)) > 0) received.append(buffer, got);
    close(ends[0]);
  });
  std::FILE* out = fdopen(ends[1], "wb");
  run(out);
  std::fclose(out);
  reader.join();
  return received;
}

TEST_F(ScriptRunTest, StandardOutputAndPipesGetTheSameBytesAsAFile) {
  const std::string pfb = Reference(ExampleFork(), false);
  for (const char* input : {"times.rsrc", "times.bin", "times.hqx"}) {
    Result result{};
    const std::string piped = ThroughAPipe([&](std::FILE* out) {
      result = RunScriptForm({"--pfb", "-o", "-", dir / input}, out);
    });
    EXPECT_EQ(result.status, 0) << input << result.errors;
    EXPECT_TRUE(piped == pfb) << input;
  }
  // A named pipe stays what it is.
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] { received = test::ReadFile(dir / "fifo"); });
  const Result result = RunScriptForm({"--pfb", "-o", dir / "fifo", dir / "times.hqx"});
  reader.join();
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_TRUE(received == pfb);
  EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
  EXPECT_EQ(Listing(dir).size(), 6u);
}

TEST_F(ScriptRunTest, DevicesAreWrittenAsTheyAre) {
  const Result null = RunScriptForm({"--pfb", "-o", "/dev/null", dir / "times.rsrc"});
  EXPECT_EQ(null.status, 0) << null.errors;
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const Result full = RunScriptForm({"--hex", "-o", "/dev/full", dir / "times.rsrc"});
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.errors,
            "fontconv: /dev/full: CANNOT WRITE OUTPUT FILE: No space left on device\n");
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(ScriptRunTest, APfbForAPipeNeedsAnInputThatCanBeReadTwice) {
  ASSERT_EQ(mkfifo((dir / "input").c_str(), 0600), 0);
  // The writer may find the pipe closed by a conversion that does not read.
  const auto old_handler = signal(SIGPIPE, SIG_IGN);
  for (const char* form : {"--pfb", "--hex"}) {
    std::thread writer([&] { test::WriteFile(dir / "input", ExampleFork()); });
    Result result{};
    const std::string piped = ThroughAPipe([&](std::FILE* out) {
      result = RunScriptForm({form, "-o", "-", dir / "input"}, out);
    });
    writer.join();
    if (std::string(form) == "--hex") {
      EXPECT_EQ(result.status, 0) << result.errors;
      EXPECT_TRUE(piped == Reference(ExampleFork(), false, OutlineMode::kAscii));
    } else {
      EXPECT_EQ(result.status, 1);
      EXPECT_EQ(result.errors,
                "fontconv: " + (dir / "input") +
                    ": a PFB for a pipe or a device needs an input it can read "
                    "twice\n");
    }
  }
  signal(SIGPIPE, old_handler);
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
}  // namespace fontconv

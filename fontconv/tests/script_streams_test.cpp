// The script form's outputs that are no files of its own making: standard
// output, pipes and devices, which it writes as they are.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "script_fixture.h"

namespace fontconv::test {
namespace {

namespace fs = std::filesystem;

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
      result = RunScriptForm({"--pfb", "-o", "-", dir_ / input}, out);
    });
    EXPECT_EQ(result.status, 0) << input << result.errors;
    EXPECT_TRUE(piped == pfb) << input;
  }
  // A named pipe stays what it is.
  ASSERT_EQ(mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] { received = dir_.Read("fifo"); });
  const Result result = RunScriptForm({"--pfb", "-o", dir_ / "fifo", dir_ / "times.hqx"});
  reader.join();
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_TRUE(received == pfb);
  EXPECT_TRUE(fs::is_fifo(dir_ / "fifo"));
  EXPECT_EQ(dir_.Names().size(), 6u);
}

TEST_F(ScriptRunTest, DevicesAreWrittenAsTheyAre) {
  const Result null = RunScriptForm({"--pfb", "-o", "/dev/null", dir_ / "times.rsrc"});
  EXPECT_EQ(null.status, 0) << null.errors;
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const Result full = RunScriptForm({"--hex", "-o", "/dev/full", dir_ / "times.rsrc"});
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.errors,
            "fontconv: /dev/full: CANNOT WRITE OUTPUT FILE: No space left on device\n");
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(ScriptRunTest, APfbForAPipeNeedsAnInputThatCanBeReadTwice) {
  ASSERT_EQ(mkfifo((dir_ / "input").c_str(), 0600), 0);
  // The writer may find the pipe closed by a conversion that does not read.
  const auto old_handler = signal(SIGPIPE, SIG_IGN);
  for (const char* form : {"--pfb", "--hex"}) {
    std::thread writer([&] { suite_test::WriteWholeFile(dir_ / "input", ExampleFork()); });
    Result result{};
    const std::string piped = ThroughAPipe([&](std::FILE* out) {
      result = RunScriptForm({form, "-o", "-", dir_ / "input"}, out);
    });
    writer.join();
    if (std::string(form) == "--hex") {
      EXPECT_EQ(result.status, 0) << result.errors;
      EXPECT_TRUE(piped == Reference(ExampleFork(), false, OutlineMode::kAscii));
    } else {
      EXPECT_EQ(result.status, 1);
      EXPECT_EQ(result.errors,
                "fontconv: " + (dir_ / "input") +
                    ": a PFB for a pipe or a device needs an input it can read "
                    "twice\n");
    }
  }
  signal(SIGPIPE, old_handler);
}

}  // namespace
}  // namespace fontconv::test

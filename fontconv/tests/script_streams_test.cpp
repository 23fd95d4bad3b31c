// The script form's outputs that are no files of its own making: standard
// output, pipes and devices, which it writes as they are.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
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
  // This text equals no expected font, so the caller's comparison fails.
  if (pipe(ends) != 0) return "no pipe";
  std::string received;
  // The reader has to run beside the writer: a pipe holds a limited amount, and a larger output
  // would block with nobody reading.
  std::thread reader([&] {
    char buffer[4096];
    ssize_t got;
    while ((got = read(ends[0], buffer, sizeof buffer)) > 0) received.append(buffer, got);
    close(ends[0]);
  });
  std::FILE* out = fdopen(ends[1], "wb");
  run(out);
  // Closing the only write end is what ends the reader's loop, so it must come before the join.
  // `run` must leave the stream open.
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

// A named pipe with nothing at its other end would hold the run for ever:
// it gets a second, then it is refused, and the pipe stays a pipe.
TEST_F(ScriptRunTest, ANamedPipeWithNothingAtTheOtherEndIsRefusedWithinASecond) {
  ASSERT_EQ(mkfifo((dir_ / "in.rsrc").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo((dir_ / "out.pfb").c_str(), 0600), 0);
  const std::string in = dir_ / "in.rsrc";
  const std::string out = dir_ / "out.pfb";
  const struct {
    std::vector<std::string> arguments;
    std::string line;
  } cases[] = {
      {{"--pfb", in}, in + ": CANNOT OPEN " + in + " FOR READ: nothing writes to the pipe"},
      {{"--hex", "-o", out, dir_ / "times.rsrc"},
       out + ": CANNOT OPEN " + out + " FOR WRITE: nothing reads the pipe"},
  };
  for (const auto& c : cases) {
    const auto before = dir_.Names();
    const auto start = std::chrono::steady_clock::now();
    const Result result = RunScriptForm(c.arguments);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(result.status, 1) << c.line;
    EXPECT_EQ(result.errors, "fontconv: " + c.line + "\n");
    EXPECT_GE(took, std::chrono::milliseconds(900)) << c.line;
    EXPECT_LT(took, std::chrono::seconds(10)) << c.line;
    EXPECT_EQ(dir_.Names(), before) << c.line;
  }
  EXPECT_TRUE(fs::is_fifo(in) && fs::is_fifo(out));
}

// A writer that has the pipe open is there, even while it has written
// nothing yet.
TEST_F(ScriptRunTest, APipeWhoseWriterIsSlowToBeginStillConverts) {
  const std::string in = dir_ / "in.rsrc";
  ASSERT_EQ(mkfifo(in.c_str(), 0600), 0);
  std::thread writer([&] {
    const int fd = open(in.c_str(), O_WRONLY);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const std::string fork = ExampleFork();
    EXPECT_EQ(write(fd, fork.data(), fork.size()), static_cast<ssize_t>(fork.size()));
    close(fd);
  });
  Result result{};
  const std::string piped = ThroughAPipe([&](std::FILE* out) {
    result = RunScriptForm({"--hex", "-o", "-", in}, out);
  });
  writer.join();
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_TRUE(piped == Reference(ExampleFork(), false, OutlineMode::kAscii));
}

// An endless device is no endless read.
TEST_F(ScriptRunTest, AnEndlessDeviceAsTheOutlineIsRefusedAtOnce) {
  for (const char* form : {"--pfb", "--hex"}) {
    const auto start = std::chrono::steady_clock::now();
    const Result result = RunScriptForm({form, "-o", dir_ / "out", "/dev/zero"});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << form;
    EXPECT_EQ(result.status, 1) << form;
    EXPECT_TRUE(result.errors.starts_with("fontconv: /dev/zero: INVALID FONT FORMAT")) << form;
    EXPECT_FALSE(fs::exists(dir_ / "out")) << form;
  }
}

// With standard output closed, the input would open on its descriptor and
// be taken for the output; the run stops before any input is opened.
TEST_F(ScriptRunTest, AClosedStandardOutputIsToldBeforeAnyInputIsOpened) {
  FakeSystem system;
  system.UseOutput(-1);
  const Result result = RunScriptForm(system, {"--pfb", "-o", "-", dir_ / "times.rsrc"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.errors, "fontconv: standard output is closed\n");
  EXPECT_EQ(system.files.Made(FaultyFileSystem::Call::kOpenForReading), 0);
}

}  // namespace
}  // namespace fontconv::test

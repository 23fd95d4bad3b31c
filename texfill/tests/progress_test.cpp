// The pace of the running total: at most one showing per 40 ms, and the
// latest always shown once the file is written.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "fakes.h"
#include "line_input.h"
#include "plain_console.h"
#include "progress_throttle.h"
#include "screen_stream.h"
#include "texfill.h"

namespace texfill {
namespace {

TEST(ProgressThrottle, ShowsAtMostOncePerInterval) {
  const struct {
    int step_ms;  // the time between two offers
    int offers;
    int due;  // how many of them are due at once
  } cases[] = {
      {0, 1000, 1},  // the first only, however many follow at once
      {1, 400, 10},  // 0, 40, 80, ... 360 ms
      {39, 4, 2},    // 0 and 78 ms
      {40, 5, 5},
      {100, 3, 3},
  };
  for (const auto& c : cases) {
    ManualClock clock;
    ProgressThrottle throttle(clock);
    int due = 0;
    for (int i = 0; i < c.offers; ++i) {
      if (throttle.Offer(25, 1, std::to_string(i)) && throttle.TakePending()) ++due;
      clock.Advance(std::chrono::milliseconds(c.step_ms));
    }
    EXPECT_EQ(due, c.due) << "every " << c.step_ms << " ms";
    // The latest is still there to be shown, unless it was just shown.
    const ProgressFigure* last = throttle.TakePending();
    if (due < c.offers) {
      ASSERT_NE(last, nullptr);
      EXPECT_EQ(last->text, std::to_string(c.offers - 1));
    }
    EXPECT_EQ(throttle.TakePending(), nullptr);
  }
}

// The dialogue on a plain console (standard output not a terminal), with
// the clock standing still or moving 15 ms per block.
std::string PlainDialogue(const std::string& typed, int ms_per_block) {
  std::FILE* answers = std::tmpfile();
  std::fwrite(typed.data(), 1, typed.size(), answers);
  std::rewind(answers);
  LineInput input(fileno(answers));
  std::string shown;
  {
    ScreenStream screen(&shown);
    ManualClock clock;
    PlainConsole console(screen, input, clock);
    MemoryFiles files;
    // The clock moves each time a block is chosen.
    struct TickingChooser : BlockChooser {
      ManualClock& clock;
      int step;
      TickingChooser(ManualClock& c, int s) : clock(c), step(s) {}
      int NextBlock() override {
        clock.Advance(std::chrono::milliseconds(step));
        return 1;
      }
    } chooser(clock, ms_per_block);
    RunTexfill(console, files, chooser);
    console.Flush();
  }
  std::fclose(answers);
  return shown;
}

size_t CountLines(const std::string& text, const std::string& start) {
  size_t count = 0;
  for (size_t at = text.find(start); at != std::string::npos; at = text.find(start, at + 1)) {
    ++count;
  }
  return count;
}

TEST(PlainConsole, WritesTheTotalAtMostEvery40MsAndAlwaysTheLast) {
  const struct {
    const char* length;
    int ms_per_block;
    size_t totals;     // lines of "Total file length: "
    const char* last;  // the last of them
  } cases[] = {
      // 725 blocks of 138 characters: 100050.
      {"100", 0, 2, "Total file length:  100050 "},
      // One block every 15 ms: shown at 15, 60, 105 ... ms, and the last.
      {"100", 15, 1 + 724 / 3 + 1, "Total file length:  100050 "},
      {"0.1", 0, 1, "Total file length:  138 "},
      {"0", 0, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.length) + " K, " + std::to_string(c.ms_per_block) + " ms");
    const std::string shown =
        PlainDialogue(std::string("out.txt\n") + c.length + "\nn\nn\nn\n", c.ms_per_block);
    EXPECT_EQ(CountLines(shown, "Total file length: "), c.totals);
    if (c.last) {
      const size_t at = shown.rfind("Total file length: ");
      EXPECT_EQ(shown.substr(at, shown.find('\n', at) - at), c.last);
      // The last total comes before the question that follows the file.
      EXPECT_NE(shown.find(std::string(c.last) + "\nCreate another greeked file (Y/N) "),
                std::string::npos);
    }
  }
}

}  // namespace
}  // namespace texfill

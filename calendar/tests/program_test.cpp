// The program as a user starts it: exit statuses as the shell sees them,
// --help and --version, and the month of today's local date.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "calendar_run.h"
#include "month_grid.h"
#include "temp_dir.h"

namespace calendar {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;

struct Outcome {
  int status = -1;  // the exit status as the shell sees it
  std::string output;
};

// Runs the program with args in directory, with standard input closed off.
Outcome RunProgram(const std::vector<std::string>& args, const fs::path& directory) {
  Outcome outcome;
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return outcome;
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipe_ends[1], STDOUT_FILENO);
    ::close(pipe_ends[0]);
    ::close(pipe_ends[1]);
    if (::chdir(directory.c_str()) != 0) ::_exit(126);
    std::vector<char*> argv;
    std::string program = CALENDAR_BINARY;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(pipe_ends[1]);
  char buffer[4096];
  ssize_t got;
  while ((got = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0) {
    outcome.output.append(buffer, static_cast<size_t>(got));
  }
  ::close(pipe_ends[0]);
  int wstatus = 0;
  if (child > 0 && ::waitpid(child, &wstatus, 0) == child && WIFEXITED(wstatus)) {
    outcome.status = WEXITSTATUS(wstatus);
  }
  return outcome;
}

TEST(Program, EndsWithTheStatusesTheShellSees) {
  struct StatusCase {
    std::vector<std::string> args;
    int status;
    std::string output;
  };
  const StatusCase cases[] = {
      {{"1", "1992"}, 0, ""},
      {{"1", "1992", "out.txt", "more"}, 231, std::string(kTooManyParametersMessage) + "\n"},
      {{"13", "1992"}, 231, std::string(kInvalidMonthMessage) + "\n"},
      {{"1", "1992", "no/such/dir/x.txt"}, 231, std::string(kCannotOpenMessage) + "\n"},
      {{"1", "40000"}, 231, std::string(kInvalidYearMessage) + "\n"},
  };
  for (const StatusCase& c : cases) {
    TempDir dir;
    const Outcome outcome = RunProgram(c.args, dir.Path());
    EXPECT_EQ(outcome.status, c.status) << c.args[0];
    EXPECT_EQ(outcome.output, c.output) << c.args[0];
  }
}

TEST(Program, AnswersHelpAndVersionWithoutTouchingAFile) {
  TempDir dir;
  const Outcome help = RunProgram({"--help"}, dir.Path());
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.output.rfind("usage: calendar [month [year [outputfile]]]\n", 0), 0u)
      << help.output;

  const Outcome version = RunProgram({"--version"}, dir.Path());
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output, std::string("calendar ") + CALENDAR_VERSION + "\n");
  EXPECT_TRUE(fs::is_empty(dir.Path()));
}

TEST(Program, TakesHelpAnywhereElseAsAnOrdinaryParameter) {
  TempDir dir;
  // As a month word it is no month; as the third parameter it is a file name.
  const Outcome month = RunProgram({"--help", "1992"}, dir.Path());
  EXPECT_EQ(month.status, 231);
  EXPECT_EQ(month.output, std::string(kInvalidMonthMessage) + "\n");

  const Outcome file = RunProgram({"1", "1992", "--version"}, dir.Path());
  EXPECT_EQ(file.status, 0);
  EXPECT_EQ(ReadFile(dir.Path() / "--version"), FormatMonth(1, 1992));
}

CalendarDate LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  return CalendarDate{local.tm_mon + 1L, static_cast<long>(local.tm_mday), local.tm_year + 1900L};
}

TEST(Program, WritesThisMonthToCalendarTxtWithoutParameters) {
  TempDir dir;
  const CalendarDate before = LocalToday();
  const Outcome outcome = RunProgram({}, dir.Path());
  const CalendarDate after = LocalToday();
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  const std::string written = ReadFile(dir.Path() / "CALENDAR.TXT");
  // Midnight at the end of a month may fall between the two readings.
  bool matched = false;
  for (const CalendarDate& today : {before, after}) {
    matched = matched || written == FormatMonth(today.month, today.year);
  }
  EXPECT_TRUE(matched) << written;
}

}  // namespace
}  // namespace calendar

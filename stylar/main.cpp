// stylar: the writing-style evaluator, run on this terminal.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_services.h"
#include "platform/terminal.h"
#include "shell/command_line.h"
#include "shell/run_report.h"
#include "shell/run_stylar.h"

int main(int argc, char** argv) {
  // The program name is skipped only when there is one: with an argc of 0 the range is empty
  // instead of starting past its end.
  const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
  switch (stylar::ParseCommandLine(words)) {
    case stylar::Command::kShowHelp: std::fputs(stylar::UsageText().c_str(), stdout); return 0;
    case stylar::Command::kShowVersion: std::fputs(stylar::VersionText().c_str(), stdout); return 0;
    case stylar::Command::kReport:
      return stylar::RunReportCommand(
          words, stylar::RealFileServices(), STDIN_FILENO, std::cout, std::cerr);
    case stylar::Command::kRun: break;
  }
  std::string error;
  // Only kRun reaches this point, so help, version and report work without opening a terminal.
  std::unique_ptr<stylar::Terminal> terminal = stylar::Terminal::Open(error);
  if (!terminal) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // The exit code is kept in a variable so that the terminal is closed before main returns it.
  const int code = stylar::RunStylar(*terminal, stylar::RealFileServices());
  terminal->Close();
  return code;
}

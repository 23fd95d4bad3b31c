#pragma once
// The words of the report mode: "--report", "--kind=KIND[,KIND]...",
// "--json", "--fail-under=N" (a value may also be the next word), "--help",
// "--version", "--" (every word after it is a FILE) and the FILEs, "-" being
// standard input. Options and FILEs may come in any order.
#include <array>
#include <string>
#include <vector>

namespace stylar {

constexpr int kKindCount = 3;
// No gate: every score passes.
constexpr int kNoGate = -1;

struct ReportOptions {
  std::array<bool, kKindCount> kinds{};  // by EvaluationKind
  bool json = false;
  int fail_under = kNoGate;  // 0..100 when given
  std::vector<std::string> files;
};

// What the words of a report command line ask for; which of it wins is the
// command line's to say.
struct ParsedReport {
  bool help = false;      // --help among the options
  bool version = false;   // --version among them
  std::string reason;     // the first usage error met, one line without its line end
  ReportOptions options;  // complete when there is no reason: a kind, a FILE at least
};

// Reads the words of a report command line (the words after the program's
// name, "--report" among them). An unknown option, an unknown or empty kind,
// an N that is not a whole number from 0 to 100, an option without its value
// or with one it does not take, and then no FILE at all are usage errors, the
// first one met giving the reason; the reading goes on past it for --help
// and --version. Without --kind every kind is chosen.
ParsedReport ParseReportOptions(const std::vector<std::string>& words);

}  // namespace stylar

#pragma once
// The report mode, `stylar --report [OPTIONS] FILE...`: every FILE evaluated
// without a screen and reported, in the order given, on an output stream.
#include <ostream>

#include "platform/file_system.h"
#include "report/report_options.h"

namespace stylar {

// Exit statuses of the report mode.
constexpr int kReportDone = 0;        // every file rated, no gate failed
constexpr int kReportFileFailed = 1;  // a file could not be evaluated (or written)
constexpr int kReportUsageError = 2;  // the command line was refused
constexpr int kReportGateFailed = 3;  // only --fail-under failed

// Reports each file of `options` on `out`, in the text form or as JSON Lines;
// a file that cannot be evaluated is named with its message on `err` (and
// with --json as an error object on `out` too), and the others are still
// reported. Files are read through `files`, standard input ("-") from its
// handle `standard_input`, once. Returns kReportDone, kReportFileFailed (also
// when `out` fails, said on `err`) or kReportGateFailed.
int RunReport(const ReportOptions& options, FileSystem& files, int standard_input,
              std::ostream& out, std::ostream& err);

// Flushes `out`; when it has failed, says so on `err` ("stylar: cannot
// write the report") and returns false.
bool FlushReport(std::ostream& out, std::ostream& err);

}  // namespace stylar

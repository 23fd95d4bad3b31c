/*
 * Reports on each file in turn through one shared KeptFileSystem and folds the outcomes into a
 * single exit code. A file that fails is noted on `err` and the run goes on to the next.
 */
#include "report/run_report.h"

#include "report/document_report.h"
#include "report/kept_file_system.h"
#include "report/report_format.h"

namespace stylar {

namespace {

// True when a score reported is below `gate` (never for kNoGate).
bool BelowGate(const DocumentReport& report, int gate) {
  for (const KindReport& kind : report.kinds) {
    // Strict: with a gate of 60, a score of 60 passes and 59 fails.
    if (kind.score < gate) return true;
  }
  return false;
}

}  // namespace

bool FlushReport(std::ostream& out, std::ostream& err) {
  if (out.flush()) return true;
  err << "stylar: cannot write the report\n";
  return false;
}

int RunReport(const ReportOptions& options, FileSystem& files, int standard_input,
              std::ostream& out, std::ostream& err) {
  KeptFileSystem kept(files, standard_input);
  bool failed = false, gate_failed = false, written = false;
  for (const std::string& file : options.files) {
    const DocumentReport report = ReportDocument(file, options.kinds, kept);
    // Drops this document's copy before the next one; the copy of standard input stays, so a
    // repeated "-" reads the same bytes.
    kept.Release();
    if (!report.rated) {
      failed = true;
      err << ReportErrorLine(report);
      if (options.json) out << ReportJson(report);
      continue;
    }
    gate_failed = gate_failed || BelowGate(report, options.fail_under);
    if (options.json) {
      out << ReportJson(report);
    } else {
      // A blank line between files.
      if (written) out << '\n';
      out << ReportText(report);
      written = true;
    }
  }
  // The flush stands first so that it runs even after a failed file; a failure outranks a missed
  // gate.
  if (!FlushReport(out, err) || failed) return kReportFileFailed;
  return gate_failed ? kReportGateFailed : kReportDone;
}

}  // namespace stylar

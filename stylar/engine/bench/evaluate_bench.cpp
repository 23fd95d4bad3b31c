// Times the scan of a document's first 100 words: the file is reopened and
// scanned `repeats` times through the program's own file input, on a PC
// without a terminal. Prints the evaluations, the words of the last one and
// the seconds they took.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/evaluate.h"
#include "engine/file_scan_input.h"
#include "engine/sample_scanner.h"
#include "platform/headless_console.h"
#include "toolkit/shell_state.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s FILE [REPEATS]\n", argv[0]);
    return 2;
  }
  const long repeats = argc == 3 ? std::atol(argv[2]) : 1000;
  stylar::HeadlessConsole pc;
  stylar::ShellState shell(pc);
  stylar::EngineState engine;
  shell.SampleFile.Assign(argv[1]);

  const auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < repeats; ++i) {
    if (!shell.SampleFile.Reset()) {
      std::fprintf(stderr, "%s: cannot open %s (DOS code %d)\n", argv[0], argv[1], pc.Io().Take());
      return 1;
    }
    stylar::ResetCounters(engine);
    stylar::FileScanInput input(shell);
    stylar::SampleScanner(engine.counts, input).Scan(stylar::EvaluationKind::HumanInterest);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%ld %d %.6f\n", repeats, engine.counts.Words, seconds);
  return engine.counts.Words >= stylar::kSampleWords ? 0 : 1;
}

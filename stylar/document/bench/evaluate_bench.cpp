// Times the scan of a document's first 100 words: the file is reopened and
// evaluated `repeats` times through the program's own file input, with no
// screen. Prints the evaluations, the words of the last one and the seconds
// they took.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "document/sample_file_source.h"
#include "engine/evaluate_sample.h"
#include "engine/sample_scanner.h"
#include "platform/file_system.h"
#include "platform/pc.h"
#include "platform/text_file.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s FILE [REPEATS]\n", argv[0]);
    return 2;
  }
  const long repeats = argc == 3 ? std::atol(argv[2]) : 1000;
  stylar::IoResult io;
  stylar::TextFile file(io, stylar::PosixFileSystem());
  file.Assign(argv[1]);
  stylar::SampleFileSource source(file);
  stylar::EngineState engine;

  const auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < repeats; ++i) {
    if (!file.Reset()) {
      std::fprintf(stderr, "%s: cannot open %s (DOS code %d)\n", argv[0], argv[1], io.Take());
      return 1;
    }
    stylar::EvaluateSample(engine, stylar::EvaluationKind::HumanInterest, source);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%ld %d %.6f\n", repeats, engine.counts.Words, seconds);
  return engine.counts.Words >= stylar::kSampleWords ? 0 : 1;
}

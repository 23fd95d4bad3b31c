#include "document/evaluate_document.h"

#include "document/file_marked_source.h"
#include "document/markup_byte_source.h"
#include "document/sample_file_source.h"
#include "markup/marked_reader.h"
#include "markup/markup_filter.h"

namespace stylar {

namespace {

// Runs `evaluate` on the engine's input for `file` read as `reading` says.
template <typename Evaluate>
SampleOutcome Read(TextFile& file, const DocumentReading& reading, Evaluate&& evaluate) {
  // The filter's origins, and the places of a trace, are the file's.
  if (reading.markup || reading.trace != nullptr) file.KeepOrigins();
  if (!reading.markup) {
    SampleFileSource source(file);
    return evaluate(source);
  }
  FileMarkedSource document(file);
  markup::MarkupFilter filter(document);
  markup::MarkedReader reader(filter);
  MarkupByteSource source(reader, file);
  return evaluate(source);
}

}  // namespace

SampleOutcome EvaluateDocument(EngineState& engine, EvaluationKind kind, TextFile& file,
                               const DocumentReading& reading, const EscPoll& esc_poll) {
  return Read(file, reading, [&](ByteSource& source) {
    return EvaluateSample(engine, kind, source, esc_poll, reading.trace);
  });
}

SampleOutcome EvaluateDocumentCounting(EngineState& engine, ListsCounted lists, TextFile& file,
                                       const DocumentReading& reading, const EscPoll& esc_poll) {
  return Read(file, reading, [&](ByteSource& source) {
    return EvaluateSampleCounting(engine, lists, source, esc_poll, reading.trace);
  });
}

}  // namespace stylar

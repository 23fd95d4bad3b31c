#include "document/evaluate_document.h"

#include "document/file_marked_source.h"
#include "document/markup_byte_source.h"
#include "document/sample_file_source.h"
#include "markup/marked_reader.h"
#include "markup/markup_filter.h"

namespace stylar {

SampleOutcome EvaluateDocument(EngineState& engine, EvaluationKind kind, TextFile& file,
                               const DocumentReading& reading, const EscPoll& esc_poll) {
  // The filter's origins, and the places of a trace, are the file's.
  if (reading.markup || reading.trace != nullptr) file.KeepOrigins();
  if (!reading.markup) {
    SampleFileSource source(file);
    return EvaluateSample(engine, kind, source, esc_poll, reading.trace);
  }
  FileMarkedSource document(file);
  markup::MarkupFilter filter(document);
  markup::MarkedReader reader(filter);
  MarkupByteSource source(reader, file);
  return EvaluateSample(engine, kind, source, esc_poll, reading.trace);
}

}  // namespace stylar

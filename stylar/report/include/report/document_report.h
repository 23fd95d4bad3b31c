#pragma once
// The report of one document: each kind chosen evaluated as the EVALUATE
// pull-down evaluates it, or the message the screen shows when the document
// cannot be evaluated.
#include <array>
#include <string>
#include <vector>

#include "engine/engine_state.h"
#include "platform/file_system.h"
#include "report/report_options.h"
#include "text/text.h"

namespace stylar {

struct KindReport {
  EvaluationKind kind = EvaluationKind::ReadingEase;
  int score = 0;
  Text rating, category;
  std::vector<Text> comment;  // the wrapped lines, as the report screen writes them
  // Personal words and sentences for human interest, negative ones for
  // negativity; 0 for reading ease.
  int list_words = 0, list_sentences = 0;
};

struct DocumentReport {
  std::string file;  // the name as given
  bool rated = false;
  // When not rated: the DOS code of the open or the read that failed, or
  // kDosOk when the text was refused or too short, as `alert` says.
  int io_error = 0;
  Text alert;
  // The sample, the same for every kind: Syllables is the adjusted total.
  int words = 0, sentences = 0, syllables = 0, words_per_sentence = 0;
  std::vector<KindReport> kinds;  // in the order ease, interest, negativity
};

// Evaluates `file` ("-" for standard input) for each of `kinds` through a
// TextFile on `files`, reopened for every kind as the screen's evaluation
// reopens its SampleFile; reading ease chosen with another kind is composed
// from that kind's scan, which counts all it needs. The first failure
// decides: a file that cannot be opened or a read that fails (its DOS code), a
// text refused as prose or shorter than 100 words (their alerts); the other
// kinds are then not evaluated.
DocumentReport ReportDocument(const std::string& file, const std::array<bool, kKindCount>& kinds,
                              FileSystem& files);

}  // namespace stylar

#pragma once
// The report of one document: each kind chosen evaluated as the EVALUATE
// pull-down evaluates it, or the message the screen shows when the document
// cannot be evaluated; explained, also the sample as the scanner cut it or
// the reason of a refusal, placed in the file as stored.
#include <array>
#include <string>
#include <vector>

#include "document/stored_places.h"
#include "engine/engine_state.h"
#include "engine/sample_trace.h"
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

// A sentence of the sample, as counted.
struct SampleSentence {
  StoredPlace place;   // of its first character other than a space or line end
  Text text;           // the sentence buffer as counted, leading spaces kept
  int words = 0;       // what it added to the word count
  int syllables = -1;  // what it added to the syllables; -1: not counted (the 100th word's)
  // The personal words found and whether it is a personal sentence, when
  // human interest was chosen; the same of negative words for negativity.
  std::vector<Text> personal_words;
  bool personal = false;
  std::vector<Text> negative_words;
  bool negative = false;
};

// Why the scanner refused the text.
struct RefusalReason {
  RefusalRule rule = RefusalRule::kNone;  // kNone: no reason (not refused, or not explained)
  StoredPlace place;                      // line 1, column 1 when there was nothing to point at
  Text text;                              // what the rule quotes, at most 40 characters
  int length = 0;                         // the N of the rule's words
  int words = 0;                          // the M of a long average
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

  // With --explain. A rated document: its sentences as counted, the
  // syllables as counted (before the adjustment) and the words of the
  // sentences whose syllables were counted. A refused one: the reason, and
  // when it was read without --markup but would be rated with it, the score
  // it would then have of the first kind chosen.
  bool explained = false;
  std::vector<SampleSentence> sample;
  int counted_syllables = 0, syllable_words = 0;
  RefusalReason reason;
  bool rated_with_markup = false;
  int with_markup = 0;
};

// Evaluates `file` ("-" for standard input) for each kind of `options`
// through a TextFile on `files`, read through the markup filter with
// --markup. One scan serves every kind: it counts the words, sentences and
// syllables all kinds share and the personal and negative words of the
// kinds chosen, each as the screen's scan for that kind counts them. A
// failure is the whole report's: a file that cannot be opened or a read
// that fails (its DOS code), a text refused as prose or shorter than 100
// words (their alerts). With --explain the places are read from the file
// again, from its start; a read of it that fails is the file's failure too.
DocumentReport ReportDocument(const std::string& file, const ReportOptions& options,
                              FileSystem& files);

}  // namespace stylar

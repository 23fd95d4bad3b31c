#include "report/document_report.h"

#include "document/evaluate_document.h"
#include "engine/comment.h"
#include "engine/evaluation_texts.h"
#include "engine/figures.h"
#include "platform/dos_codes.h"
#include "platform/io_result.h"
#include "platform/text_file.h"

namespace stylar {

namespace {

// The report of `kind` from a rated sample and the comment composed for it.
KindReport RatedKind(EvaluationKind kind, const EngineState& engine,
                     const EvaluationComment& comment) {
  KindReport report;
  report.kind = kind;
  const KindRating rating = RatingOf(kind, engine.figures);
  report.score = rating.score;
  report.rating = rating.rating;
  report.category = rating.category;
  report.comment.assign(comment.CommentLines.begin(),
                        comment.CommentLines.begin() + comment.CommentLineCount);
  const SampleCounts& counts = engine.counts;
  if (kind == EvaluationKind::HumanInterest) {
    report.list_words = counts.PersonalWords;
    report.list_sentences = counts.PersonalSentences;
  } else if (kind == EvaluationKind::Negativity) {
    report.list_words = counts.NegativeWords;
    report.list_sentences = counts.NegativeSentences;
  }
  return report;
}

// The reading ease report of a sample scanned for another kind. That scan
// counts the same words, sentences and syllables and rates all three
// scores; only the comment is the kind's own.
KindReport EaseFrom(const EngineState& engine) {
  EvaluationComment comment;
  ComposeComment(EvaluationKind::ReadingEase, engine.counts, engine.figures, comment);
  return RatedKind(EvaluationKind::ReadingEase, engine, comment);
}

}  // namespace

DocumentReport ReportDocument(const std::string& file, const std::array<bool, kKindCount>& kinds,
                              FileSystem& files) {
  DocumentReport report;
  report.file = file;
  IoResult io;
  TextFile text(io, files);
  text.Assign(file);
  EngineState engine;
  // Reading ease counts nothing of its own: with another kind it needs no
  // scan of its own, which saves a third of the work of a full report.
  const bool ease_from_other = kinds[0] && (kinds[1] || kinds[2]);
  for (int k = ease_from_other ? 1 : 0; k < kKindCount; ++k) {
    if (!kinds[k]) continue;
    const auto kind = static_cast<EvaluationKind>(k);
    if (!text.Reset()) {
      report.io_error = io.Take();
      return report;
    }
    const SampleOutcome outcome = EvaluateDocument(engine, kind, text);
    const int read_error = io.Take();
    if (read_error != kDosOk) {
      report.io_error = read_error;
      return report;
    }
    if (outcome != SampleOutcome::kRated) {
      report.alert = OutcomeAlert(outcome);
      return report;
    }
    if (ease_from_other && report.kinds.empty()) report.kinds.push_back(EaseFrom(engine));
    report.kinds.push_back(RatedKind(kind, engine, engine.comment));
  }
  const SampleCounts& counts = engine.counts;
  report.words = counts.Words;
  report.sentences = counts.Sentences;
  report.syllables = counts.Syllables;
  report.words_per_sentence = engine.figures.WordsPerSentence;
  report.rated = !report.kinds.empty();
  return report;
}

}  // namespace stylar

#include "report/document_report.h"

#include "document/evaluate_document.h"
#include "document/stored_places.h"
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

// The sample of the scans of the kinds chosen, one trace per kind scanned
// (null for the others): each cuts the same sentences, and each adds its own
// words found. False, with the code of the failure in `code`, when the
// places cannot be read from the file.
bool ExplainSample(const std::string& file, bool utf8, const SampleTrace* const (&traces)[3],
                   FileSystem& files, DocumentReport& report, int& code) {
  const SampleTrace* base = traces[0] ? traces[0] : traces[1] ? traces[1] : traces[2];
  std::vector<uint64_t> origins;
  for (const CountedSentence& sentence : base->sentences) origins.push_back(sentence.origin);
  std::vector<StoredPlace> places;
  code = FindStoredPlaces(files, file, utf8, origins, places);
  if (code != kDosOk) return false;
  for (std::size_t i = 0; i < base->sentences.size(); ++i) {
    const CountedSentence& counted = base->sentences[i];
    SampleSentence sentence;
    sentence.place = places[i];
    sentence.text = counted.text;
    sentence.words = counted.words;
    sentence.syllables = counted.syllables;
    const auto words_of = [i](const SampleTrace* trace, std::vector<Text>& words, bool& listed) {
      if (trace == nullptr || i >= trace->sentences.size()) return;
      words = trace->sentences[i].list_words;
      listed = trace->sentences[i].listed;
    };
    words_of(traces[1], sentence.personal_words, sentence.personal);
    words_of(traces[2], sentence.negative_words, sentence.negative);
    if (counted.syllables >= 0) {
      report.counted_syllables += counted.syllables;
      report.syllable_words += counted.words;
    }
    report.sample.push_back(std::move(sentence));
  }
  return true;
}

// The reason of a refusal the trace noted, placed in the file; false, with
// the code of the failure, when the place cannot be read from it.
bool ExplainRefusal(const std::string& file, bool utf8, const Refusal& refusal, FileSystem& files,
                    RefusalReason& reason, int& code) {
  reason.rule = refusal.rule;
  reason.text = refusal.quoted;
  reason.length = refusal.length;
  reason.words = refusal.words;
  if (!refusal.placed) return true;  // line 1, column 1
  std::vector<StoredPlace> places;
  code = FindStoredPlaces(files, file, utf8, {refusal.origin}, places);
  if (code != kDosOk) return false;
  reason.place = places[0];
  return true;
}

// The first kind chosen, in the order the report shows them.
int FirstKind(const std::array<bool, kKindCount>& kinds) {
  int k = 0;
  while (k + 1 < kKindCount && !kinds[k]) ++k;
  return k;
}

}  // namespace

DocumentReport ReportDocument(const std::string& file, const ReportOptions& options,
                              FileSystem& files) {
  const std::array<bool, kKindCount>& kinds = options.kinds;
  DocumentReport report;
  report.file = file;
  report.explained = options.explain;
  IoResult io;
  TextFile text(io, files);
  text.Assign(file);
  EngineState engine;
  SampleTrace traces[kKindCount];
  const SampleTrace* scanned[kKindCount] = {};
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
    SampleTrace* trace = options.explain ? &traces[k] : nullptr;
    const SampleOutcome outcome =
        EvaluateDocument(engine, kind, text, {.markup = options.markup, .trace = trace});
    const int read_error = io.Take();
    if (read_error != kDosOk) {
      report.io_error = read_error;
      return report;
    }
    if (outcome == SampleOutcome::kRejected && options.explain) {
      int code = kDosOk;
      if (!ExplainRefusal(file, text.ReadsUtf8(), trace->refusal, files, report.reason, code)) {
        report.io_error = code;
        return report;
      }
      if (!options.markup) {
        ReportOptions filtered;
        filtered.kinds[FirstKind(kinds)] = true;
        filtered.markup = true;
        const DocumentReport with_markup = ReportDocument(file, filtered, files);
        report.rated_with_markup = with_markup.rated;
        if (with_markup.rated) report.with_markup = with_markup.kinds[0].score;
      }
    }
    if (outcome != SampleOutcome::kRated) {
      report.alert = OutcomeAlert(outcome);
      return report;
    }
    scanned[k] = trace;
    if (ease_from_other && report.kinds.empty()) report.kinds.push_back(EaseFrom(engine));
    report.kinds.push_back(RatedKind(kind, engine, engine.comment));
  }
  const SampleCounts& counts = engine.counts;
  report.words = counts.Words;
  report.sentences = counts.Sentences;
  report.syllables = counts.Syllables;
  report.words_per_sentence = engine.figures.WordsPerSentence;
  report.rated = !report.kinds.empty();
  int code = kDosOk;
  if (report.rated && options.explain &&
      !ExplainSample(file, text.ReadsUtf8(), scanned, files, report, code)) {
    report.rated = false;
    report.kinds.clear();
    report.io_error = code;
  }
  return report;
}

}  // namespace stylar

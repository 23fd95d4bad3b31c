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

// The report of `kind` from a rated sample whose scan counted the kind's
// list: the comment is composed for the kind alone.
KindReport RatedKind(EvaluationKind kind, const EngineState& engine) {
  KindReport report;
  report.kind = kind;
  const KindRating rating = RatingOf(kind, engine.figures);
  report.score = rating.score;
  report.rating = rating.rating;
  report.category = rating.category;
  EvaluationComment comment;
  ComposeComment(kind, engine.counts, engine.figures, comment);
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

// The sample the trace noted, placed in the file. False, with the code of
// the failure in `code`, when the places cannot be read from it.
bool ExplainSample(const std::string& file, bool utf8, SampleTrace& trace, FileSystem& files,
                   DocumentReport& report, int& code) {
  std::vector<uint64_t> origins;
  origins.reserve(trace.sentences.size());
  for (const CountedSentence& sentence : trace.sentences) origins.push_back(sentence.origin);
  std::vector<StoredPlace> places;
  code = FindStoredPlaces(files, file, utf8, origins, places);
  if (code != kDosOk) return false;
  report.sample.reserve(trace.sentences.size());
  for (std::size_t i = 0; i < trace.sentences.size(); ++i) {
    CountedSentence& counted = trace.sentences[i];
    SampleSentence sentence;
    sentence.place = places[i];
    sentence.text = std::move(counted.text);
    sentence.words = counted.words;
    sentence.syllables = counted.syllables;
    sentence.personal_words = std::move(counted.personal_words);
    sentence.personal = counted.personal;
    sentence.negative_words = std::move(counted.negative_words);
    sentence.negative = counted.negative;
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
  if (!text.Reset()) {
    report.io_error = io.Take();
    return report;
  }
  // One scan counts what every kind chosen needs: the same words, sentences
  // and syllables, and each list as the kind's own scan would count it.
  EngineState engine;
  SampleTrace trace;
  const ListsCounted lists{kinds[1], kinds[2]};
  const SampleOutcome outcome = EvaluateDocumentCounting(
      engine, lists, text, {.markup = options.markup, .trace = options.explain ? &trace : nullptr});
  const int read_error = io.Take();
  if (read_error != kDosOk) {
    report.io_error = read_error;
    return report;
  }
  int code = kDosOk;
  if (outcome == SampleOutcome::kRejected && options.explain) {
    if (!ExplainRefusal(file, text.ReadsUtf8(), trace.refusal, files, report.reason, code)) {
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
  if (options.explain && !ExplainSample(file, text.ReadsUtf8(), trace, files, report, code)) {
    report.io_error = code;
    return report;
  }
  for (int k = 0; k < kKindCount; ++k) {
    if (kinds[k]) report.kinds.push_back(RatedKind(static_cast<EvaluationKind>(k), engine));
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

// Stylar's sample scanner on random documents, for two of the three kinds
// a run (in turn, by the input's length), through the program's own
// document input: the text file over a file system of the target's own,
// which gives the bytes in reads of sizes the input picks (and fail from a
// place on, on request), and the decoding layer under it. Checked: the
// kinds read the same sample (words, sentences, syllables, the outcome),
// the outcome agrees with the counts, the counts are never negative and
// the personal and negative ones stay within the words and sentences; a
// rated sample has its figures within their bounds, scores from 0 to 100,
// rating and category names and a comment of six or seven lines of at most
// 68 characters; the decoded text read directly (up to a failure, which it
// then says from there on) answers every call the scan made of the file as
// the file did, so that a scan of it would count the same, and the scan
// leaves a failure pending for its caller exactly when it met one; Esc,
// pressed at a step the input picks, ends the scan with no more words or
// sentences than the whole scan, and rated only as the whole scan was; a
// word picked out of the text is the one there. The first kind's scan
// again, noting what --explain shows, with keys other than Esc typed at
// the polls the input picks: it counts what the whole scan counted, and
// its notes agree with the counts (a sentence each, in the order of the
// document, the syllables of all but the 100th word's, a refusal exactly
// when the text was refused, its place and quotation within bounds). A
// hang is libFuzzer's timeout.
//
// A scan is a function of the answers its calls get, and the text file
// answers the same calls alike from the same start: the first kind's calls
// and answers are kept, and the second kind, if it makes the same calls, is
// answered from them instead of reading the file again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "document/sample_file_source.h"
#include "engine/byte_source.h"
#include "engine/evaluate_sample.h"
#include "engine/figures.h"
#include "engine/sample_scanner.h"
#include "platform/document_decoder.h"
#include "platform/dos_codes.h"
#include "platform/file_system.h"
#include "platform/io_result.h"
#include "platform/text_file.h"
#include "support/fakes.h"
#include "text/text.h"

namespace {

void Check(bool promise) {
  if (!promise) std::abort();
}

// Text read as a DOS text file reads. When `failed`, a read failed where
// the text ends: the text file then says so from when it comes to it on.
class TextSource : public stylar::ByteSource {
 public:
  TextSource(std::string_view text, bool failed) : text_(text), failing_(failed) {}
  uint8_t ReadByte() override {
    if (at_ < text_.size()) return static_cast<uint8_t>(text_[at_++]);
    Met();
    return stylar::kEndOfData;
  }
  bool AtEnd() override {
    if (at_ < text_.size()) return text_[at_] == stylar::kEndOfData;
    Met();
    return true;
  }
  bool ReadFailed() override { return met_; }
  bool FailureMet() const { return met_; }

 private:
  void Met() { met_ = met_ || failing_; }
  std::string_view text_;
  bool failing_;
  bool met_ = false;
  size_t at_ = 0;
};

std::string Decoded(const std::string& bytes) {
  size_t given = 0;
  stylar::DocumentDecoder decoder;
  decoder.Start([&](uint8_t* buffer, int size, int& count) {
    const size_t n = std::min(static_cast<size_t>(size), bytes.size() - given);
    std::memcpy(buffer, bytes.data() + given, n);
    given += n;
    count = static_cast<int>(n);
    return stylar::kDosOk;
  });
  std::string text;
  for (int c; (c = decoder.Peek()) >= 0; decoder.Next()) text.push_back(static_cast<char>(c));
  return text;
}

// Passes each call on to `source` and keeps it with its answer.
class RecordingSource : public stylar::ByteSource {
 public:
  enum class Call : uint8_t { kReadByte, kAtEnd, kReadFailed };
  struct Answered {
    Call call;
    uint8_t answer;
  };

  explicit RecordingSource(stylar::ByteSource& source) : source_(source) {}
  uint8_t ReadByte() override { return Keep(Call::kReadByte, source_.ReadByte()); }
  bool AtEnd() override { return Keep(Call::kAtEnd, source_.AtEnd()); }
  bool ReadFailed() override { return Keep(Call::kReadFailed, source_.ReadFailed()); }
  const std::vector<Answered>& Calls() const { return calls_; }

 private:
  uint8_t Keep(Call call, uint8_t answer) {
    calls_.push_back({call, answer});
    return answer;
  }
  stylar::ByteSource& source_;
  std::vector<Answered> calls_;
};

// Answers the calls that were recorded, in turn, while they come in the
// same order; strays at the first that does not, and answers every call
// from then on as the end of the data, so that the scan ends.
class ReplayingSource : public stylar::ByteSource {
 public:
  using Call = RecordingSource::Call;
  explicit ReplayingSource(const std::vector<RecordingSource::Answered>& calls) : calls_(calls) {}
  uint8_t ReadByte() override { return Answer(Call::kReadByte, stylar::kEndOfData); }
  bool AtEnd() override { return Answer(Call::kAtEnd, true); }
  bool ReadFailed() override { return Answer(Call::kReadFailed, false); }
  bool Strayed() const { return strayed_; }

 private:
  uint8_t Answer(Call call, uint8_t at_end) {
    if (!strayed_ && next_ < calls_.size() && calls_[next_].call == call) {
      return calls_[next_++].answer;
    }
    strayed_ = true;
    return at_end;
  }
  const std::vector<RecordingSource::Answered>& calls_;
  size_t next_ = 0;
  bool strayed_ = false;
};

// Asks `source` the calls in turn; true when it answers each as recorded.
// The scan is a function of the answers it gets, so a scan of `source`
// would then count what the recorded one counted: it is checked without
// being run.
bool AnswersAlike(const std::vector<RecordingSource::Answered>& calls, stylar::ByteSource& source) {
  using Call = RecordingSource::Call;
  for (const RecordingSource::Answered& answered : calls) {
    const uint8_t answer = answered.call == Call::kReadByte ? source.ReadByte()
                           : answered.call == Call::kAtEnd  ? source.AtEnd()
                                                            : source.ReadFailed();
    if (answer != answered.answer) return false;
  }
  return true;
}

void CheckRated(stylar::EvaluationKind kind, const stylar::EngineState& engine) {
  const stylar::SampleFigures& f = engine.figures;
  Check(engine.counts.Syllables >= 110 && engine.counts.Syllables <= 255);
  Check(f.WordsPerSentence >= 1 && f.WordsPerSentence <= 36);
  Check(f.PersonalWordShare >= 1 && f.PersonalWordShare <= 30);
  Check(f.NegativeWordShare >= 1 && f.NegativeWordShare <= 15);
  Check(f.PersonalSentenceShare >= 1 && f.PersonalSentenceShare <= 100);
  Check(f.NegativeSentenceShare >= 1 && f.NegativeSentenceShare <= 100);
  const stylar::KindRating rating = stylar::RatingOf(kind, f);
  Check(rating.score >= 0 && rating.score <= 100);
  Check(!rating.rating.empty() && !rating.category.empty());
  const stylar::EvaluationComment& comment = engine.comment;
  Check(comment.CommentLineCount >= 6 && comment.CommentLineCount <= 7);
  for (int i = 0; i < comment.CommentLineCount; ++i)
    Check(!comment.CommentLines[i].empty() &&
          comment.CommentLines[i].size() <= stylar::kCommentWidth);
}

// The checks of one scan's counts and outcome.
void CheckCounts(stylar::EvaluationKind kind, stylar::SampleOutcome outcome,
                 const stylar::EngineState& engine) {
  const stylar::SampleCounts& c = engine.counts;
  Check(c.Words >= 0 && c.Sentences >= 0 && c.Syllables >= 0);
  Check(c.PersonalWords >= 0 && c.PersonalWords <= c.Words);
  Check(c.NegativeWords >= 0 && c.NegativeWords <= c.Words);
  Check(c.PersonalSentences >= 0 && c.PersonalSentences <= c.Sentences);
  Check(c.NegativeSentences >= 0 && c.NegativeSentences <= c.Sentences);
  if (kind != stylar::EvaluationKind::HumanInterest)
    Check(c.PersonalWords == 0 && c.PersonalSentences == 0);
  if (kind != stylar::EvaluationKind::Negativity)
    Check(c.NegativeWords == 0 && c.NegativeSentences == 0);
  switch (outcome) {
    case stylar::SampleOutcome::kRated:
      Check(!c.Rejected && c.Words >= stylar::kSampleWords);
      CheckRated(kind, engine);
      break;
    case stylar::SampleOutcome::kRejected: Check(c.Rejected); break;
    case stylar::SampleOutcome::kTooShort:
      Check(!c.Rejected && c.Words < stylar::kSampleWords);
      break;
  }
}

// Esc from the `at`-th poll of the scan on, or at that poll only, after
// other keys at the polls just before it (typed ahead, as in a long run).
class EscAt {
 public:
  EscAt(int at, bool held) : at_(at), held_(held) {}
  stylar::KeyPolled Poll() {
    ++polls_;
    if (held_ ? polls_ >= at_ : polls_ == at_) return stylar::KeyPolled::kEsc;
    if (!held_ && polls_ < at_ && polls_ >= at_ - kKeysBefore) return stylar::KeyPolled::kOther;
    return stylar::KeyPolled::kNone;
  }
  bool Pressed() const { return polls_ >= at_; }

 private:
  static constexpr int kKeysBefore = 16;
  int at_;
  bool held_;
  int polls_ = 0;
};

// What a scan that Esc ended may give: no more words or sentences than the
// whole scan, counted up to a sentence of it, and a rated sample only with
// the whole scan's counts. (The sentence Esc broke into may be counted in
// part, its refusal or its personal words among them: the outcome is then
// no rated sample.)
bool WithinWhole(stylar::SampleOutcome outcome, const stylar::SampleCounts& part,
                 stylar::SampleOutcome whole_outcome, const stylar::SampleCounts& whole) {
  if (part.Words > whole.Words || part.Sentences > whole.Sentences) return false;
  return outcome != stylar::SampleOutcome::kRated ||
         (whole_outcome == stylar::SampleOutcome::kRated && part.Words == whole.Words &&
          part.Sentences == whole.Sentences && part.Syllables == whole.Syllables);
}

// NthWord against the text's own words, the runs between spaces.
void CheckNthWord(const stylar::Text& text, int n) {
  std::vector<stylar::Text> words;
  for (size_t at = 0; (at = text.find_first_not_of(' ', at)) != stylar::Text::npos;) {
    const size_t end = std::min(text.find(' ', at), text.size());
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  n %= static_cast<int>(words.size()) + 2;
  stylar::Text expected;
  if (n >= 1 && static_cast<size_t>(n) <= words.size()) {
    expected = words[n - 1];
    if (expected.size() > stylar::kNthWordMax) {
      expected.erase(0, expected.size() - stylar::kNthWordMax);
    }
  }
  Check(stylar::NthWord(text, n) == expected);
}

// Keys other than Esc at the `at`-th poll and the 16 before it, as typed
// ahead of a long run; none elsewhere.
class KeysAt {
 public:
  explicit KeysAt(int at) : at_(at) {}
  stylar::KeyPolled Poll() {
    ++polls_;
    return polls_ <= at_ && polls_ >= at_ - kKeys ? stylar::KeyPolled::kOther
                                                  : stylar::KeyPolled::kNone;
  }

 private:
  static constexpr int kKeys = 16;
  int at_;
  int polls_ = 0;
};

bool SameCounts(const stylar::SampleCounts& a, const stylar::SampleCounts& b) {
  return a.Words == b.Words && a.Sentences == b.Sentences && a.Syllables == b.Syllables &&
         a.PersonalWords == b.PersonalWords && a.PersonalSentences == b.PersonalSentences &&
         a.NegativeWords == b.NegativeWords && a.NegativeSentences == b.NegativeSentences &&
         a.Rejected == b.Rejected;
}

// A sentence's text as counted: no control character, nothing of 128 and
// above, at most a buffer.
bool IsCountedText(const stylar::Text& text) {
  if (text.size() > stylar::kTextMax) return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<uint8_t>(c);
    return byte >= 32 && byte < 128;
  });
}

// The notes of a traced scan that ended with `outcome` and `counts`, of a
// document whose places run up to `end`.
void CheckTrace(const stylar::SampleTrace& trace, stylar::SampleOutcome outcome,
                const stylar::SampleCounts& counts, stylar::EvaluationKind kind, uint64_t end) {
  const stylar::Refusal& refusal = trace.refusal;
  Check((outcome == stylar::SampleOutcome::kRejected) ==
        (refusal.rule != stylar::RefusalRule::kNone));
  if (outcome == stylar::SampleOutcome::kRejected) {
    Check(trace.sentences.size() <= static_cast<size_t>(counts.Sentences));
  } else {
    Check(trace.sentences.size() == static_cast<size_t>(counts.Sentences));
  }
  int words = 0;
  uint64_t origin = 0;
  const bool rated = outcome == stylar::SampleOutcome::kRated;
  for (size_t i = 0; i < trace.sentences.size(); ++i) {
    const stylar::CountedSentence& sentence = trace.sentences[i];
    Check(sentence.origin >= origin && sentence.origin <= end);
    origin = sentence.origin;
    Check(IsCountedText(sentence.text));
    Check(sentence.words >= 0);
    words += sentence.words;
    // Only the sentence that brought the count to 100 has no syllables.
    const bool last = i + 1 == trace.sentences.size();
    Check((sentence.syllables < 0) == (rated && last));
    const bool personal = kind == stylar::EvaluationKind::HumanInterest;
    const bool negative = kind == stylar::EvaluationKind::Negativity;
    Check(personal || (sentence.personal_words.empty() && !sentence.personal));
    Check(negative || (sentence.negative_words.empty() && !sentence.negative));
    Check(sentence.personal_words.empty() || sentence.personal);
    Check(sentence.negative_words.empty() || sentence.negative);
  }
  Check(words <= counts.Words);
  Check(refusal.quoted.size() <= stylar::kQuotedChars);
  Check(refusal.placed ? refusal.origin <= end : refusal.quoted.empty());
  switch (refusal.rule) {
    case stylar::RefusalRule::kLongWord:
      Check(refusal.placed && refusal.length > static_cast<int>(stylar::kLongestWord));
      Check(refusal.quoted.size() ==
            std::min(static_cast<size_t>(refusal.length), stylar::kQuotedChars));
      break;
    case stylar::RefusalRule::kLongAverage:
      Check(refusal.words >= 1 &&
            static_cast<size_t>(refusal.length / refusal.words) > stylar::kLongestWord);
      break;
    default: break;
  }
}

}  // namespace

// Byte 0 picks the size of the raw reads (1 to 255, 0 for whole reads).
// Byte 1, e: by its top two bits, nothing; Esc held from poll 16 x (e & 63)
// of the first kind's scan on; a read failure from byte 16 x (e & 63) of
// the document on; Esc at that poll only, other keys at the 16 before it.
// The rest is the document.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const size_t chunk = data[0] == 0 ? SIZE_MAX : data[0];
  const int event = data[1] >> 6;
  const int event_at = 16 * (data[1] & 63);
  const std::string document(reinterpret_cast<const char*>(data + 2), size - 2);
  stylar::MemoryFileSystem files("document", document, chunk);
  const bool failing = event == 2 && static_cast<size_t>(event_at) <= document.size();
  if (event == 2) files.FailFrom(event_at, stylar::kDosDiskReadError);
  stylar::IoResult io;
  stylar::TextFile file(io, files);
  file.Assign("document");
  stylar::SampleFileSource source(file);
  const std::string text = Decoded(failing ? document.substr(0, event_at) : document);
  CheckNthWord(document.substr(0, stylar::kSentenceBytes), static_cast<int>(size));

  stylar::SampleCounts first;
  stylar::SampleOutcome first_outcome = stylar::SampleOutcome::kTooShort;
  std::vector<RecordingSource::Answered> first_calls;
  bool first_failure_left = false;
  // Two of the three kinds a run, picked by the input's length: the first
  // through the file, the second from its answers.
  for (int k = 0; k < 2; ++k) {
    const auto kind = static_cast<stylar::EvaluationKind>((size + k) % 3);
    stylar::EngineState engine;
    stylar::SampleOutcome outcome;
    ReplayingSource replay(first_calls);
    if (k > 0) outcome = stylar::EvaluateSample(engine, kind, replay);
    if (k == 0 || replay.Strayed()) {
      engine = stylar::EngineState();
      Check(file.Reset());
      RecordingSource recording(source);
      outcome = stylar::EvaluateSample(engine, kind, recording);
      // A failure met is left for the caller, and only then.
      const bool failure_left = io.Take() != stylar::kDosOk;
      // The decoded text read directly gives the same.
      TextSource text_source(text, failing);
      Check(AnswersAlike(recording.Calls(), text_source));
      Check(failure_left == text_source.FailureMet());
      if (k == 0) {
        first_calls = recording.Calls();
        first_failure_left = failure_left;
      }
    }
    const stylar::SampleCounts& c = engine.counts;
    CheckCounts(kind, outcome, engine);

    if (k == 0) {
      first = c;
      first_outcome = outcome;
    } else {
      Check(outcome == first_outcome);
      Check(c.Words == first.Words && c.Sentences == first.Sentences &&
            c.Syllables == first.Syllables);
    }

    if ((event == 1 || event == 3) && k == 0) {
      // Up to Esc the scan asks what the whole one asked: Esc held is
      // answered from the whole scan's answers while they fit, and run
      // again on the file when it asks otherwise. Keys typed ahead of Esc
      // are read from the file, whose ready runs take several polls at once.
      EscAt esc(event_at, event == 1);
      stylar::EngineState stopped;
      ReplayingSource again(first_calls);
      const auto poll = [&esc] { return esc.Poll(); };
      stylar::SampleOutcome after_esc = stylar::SampleOutcome::kTooShort;
      if (event == 1) after_esc = stylar::EvaluateSample(stopped, kind, again, poll);
      if (event == 3 || again.Strayed()) {
        esc = EscAt(event_at, event == 1);
        stopped = stylar::EngineState();
        Check(file.Reset());
        after_esc = stylar::EvaluateSample(stopped, kind, source, poll);
        io.Take();  // what the stopped scan left is not the next scan's
      }
      if (esc.Pressed()) Check(stopped.counts.StopScan);
      CheckCounts(kind, after_esc, stopped);
      Check(WithinWhole(after_esc, stopped.counts, outcome, c));
    }

    if (k == 0) {
      // Noted as it goes, and with keys other than Esc typed, the scan is
      // the same.
      KeysAt keys(event_at);
      stylar::EscPoll poll;
      if (event == 1 || event == 3) poll = [&keys] { return keys.Poll(); };
      stylar::EngineState traced;
      stylar::SampleTrace trace;
      Check(file.Reset());
      file.KeepOrigins();  // the places of a trace are the file's, kept from its first read
      const stylar::SampleOutcome noted =
          stylar::EvaluateSample(traced, kind, source, poll, &trace);
      Check((io.Take() != stylar::kDosOk) == first_failure_left);
      Check(noted == outcome && SameCounts(traced.counts, c));
      CheckTrace(trace,
                 noted,
                 traced.counts,
                 kind,
                 failing ? static_cast<uint64_t>(event_at) : document.size());
    }
  }
  return 0;
}

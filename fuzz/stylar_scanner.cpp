// Stylar's sample scanner on random documents, for each of the three kinds,
// through the program's own document input: the text file over file
// services of the target's own, which give the bytes in reads of sizes the
// input picks, and the decoding layer under it. Checked: the kinds read the
// same sample (words, sentences, syllables, the outcome), the outcome agrees
// with the counts, the counts are never negative and the personal and
// negative ones stay within the words and sentences; a rated sample has its
// figures within their bounds, scores from 0 to 100, rating and category
// names and a comment of six or seven lines of at most 68 characters; the
// decoded text read directly answers every call the scan made of the file
// as the file did, so that a scan of it would count the same. A hang is
// libFuzzer's timeout.
//
// A scan is a function of the answers its calls get, and the text file
// answers the same calls alike from the same start: the first kind's calls
// and answers are kept, and a later kind that makes the same calls is
// answered from them instead of reading the file again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/byte_source.h"
#include "engine/evaluate_sample.h"
#include "engine/figures.h"
#include "engine/sample_scanner.h"
#include "platform/document_decoder.h"
#include "platform/dos_codes.h"
#include "platform/file_services.h"
#include "platform/io_result.h"
#include "platform/text_file.h"
#include "shell/sample_file_source.h"
#include "stylar_memory_files.h"

namespace {

void Check(bool promise) {
  if (!promise) std::abort();
}

// Text read as a DOS text file reads.
class TextSource : public stylar::ByteSource {
 public:
  explicit TextSource(std::string text) : text_(std::move(text)) {}
  uint8_t ReadByte() override {
    return at_ < text_.size() ? static_cast<uint8_t>(text_[at_++]) : stylar::kEndOfData;
  }
  bool AtEnd() override { return at_ >= text_.size() || text_[at_] == stylar::kEndOfData; }
  bool ReadFailed() override { return false; }

 private:
  std::string text_;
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

}  // namespace

// The first byte picks the size of the raw reads (1 to 255, 0 for whole
// reads); the rest is the document.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const size_t chunk = data[0] == 0 ? SIZE_MAX : data[0];
  const std::string document(reinterpret_cast<const char*>(data + 1), size - 1);
  MemoryFiles files("document", document, chunk);
  stylar::IoResult io;
  stylar::TextFile file(io, files);
  file.Assign("document");
  stylar::SampleFileSource source(file, [&io] { return io.Take() != stylar::kDosOk; });
  const std::string text = Decoded(document);

  stylar::SampleCounts first;
  stylar::SampleOutcome first_outcome = stylar::SampleOutcome::kTooShort;
  std::vector<RecordingSource::Answered> first_calls;
  for (int k = 0; k < 3; ++k) {
    const auto kind = static_cast<stylar::EvaluationKind>(k);
    stylar::EngineState engine;
    stylar::SampleOutcome outcome;
    ReplayingSource replay(first_calls);
    if (k > 0) outcome = stylar::EvaluateSample(engine, kind, replay);
    if (k == 0 || replay.Strayed()) {
      engine = stylar::EngineState();
      Check(file.Reset());
      RecordingSource recording(source);
      outcome = stylar::EvaluateSample(engine, kind, recording);
      Check(io.Take() == stylar::kDosOk);
      // The decoded text read directly gives the same.
      TextSource text_source(text);
      Check(AnswersAlike(recording.Calls(), text_source));
      if (k == 0) first_calls = recording.Calls();
    }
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

    if (k == 0) {
      first = c;
      first_outcome = outcome;
    } else {
      Check(outcome == first_outcome);
      Check(c.Words == first.Words && c.Sentences == first.Sentences &&
            c.Syllables == first.Syllables);
    }
  }
  return 0;
}

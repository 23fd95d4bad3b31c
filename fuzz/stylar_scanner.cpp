// Stylar's sample scanner on random documents, for each of the three kinds,
// through the program's own document input: the text file over file
// services of the target's own, which give the bytes in reads of sizes the
// input picks, and the decoding layer under it. Checked: the kinds read the
// same sample (words, sentences, syllables, the outcome), the outcome agrees
// with the counts, the counts are never negative and the personal and
// negative ones stay within the words and sentences; a rated sample has its
// figures within their bounds, scores from 0 to 100, rating and category
// names and a comment of six or seven lines of at most 68 characters; the
// decoded text read directly gives the same counts. A hang is libFuzzer's
// timeout.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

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

namespace {

void Check(bool promise) {
  if (!promise) std::abort();
}

constexpr int kHandle = 3;

// One document in memory, opened under any name; reads of at most `chunk`.
class MemoryFiles : public stylar::FileServices {
 public:
  MemoryFiles(std::string bytes, size_t chunk) : bytes_(std::move(bytes)), chunk_(chunk) {}

  int FindFirst(const std::string&, uint8_t, stylar::SearchRecord&) override {
    return stylar::kDosNoMoreFiles;
  }
  int FindNext(stylar::SearchRecord&) override { return stylar::kDosNoMoreFiles; }
  int GetCurrentDir(std::string&) override { return stylar::kDosPathNotFound; }
  int ChangeDir(const std::string&) override { return stylar::kDosPathNotFound; }
  int SelectDrive(char) override { return stylar::kDosInvalidDrive; }
  int OpenForReading(const std::string&, int& handle) override {
    handle = kHandle;
    at_ = 0;
    return stylar::kDosOk;
  }
  int Read(int handle, uint8_t* buffer, int size, int& count) override {
    Check(handle == kHandle && size > 0);
    const size_t n = std::min({static_cast<size_t>(size), chunk_, bytes_.size() - at_});
    std::memcpy(buffer, bytes_.data() + at_, n);
    at_ += n;
    count = static_cast<int>(n);
    return stylar::kDosOk;
  }
  void Close(int handle) override { Check(handle == kHandle); }

 private:
  std::string bytes_;
  size_t chunk_;
  size_t at_ = 0;
};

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

bool SameCounts(const stylar::SampleCounts& a, const stylar::SampleCounts& b) {
  return a.Words == b.Words && a.Sentences == b.Sentences && a.Syllables == b.Syllables &&
         a.PersonalWords == b.PersonalWords && a.PersonalSentences == b.PersonalSentences &&
         a.NegativeWords == b.NegativeWords && a.NegativeSentences == b.NegativeSentences &&
         a.Rejected == b.Rejected;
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
  MemoryFiles files(document, chunk);
  stylar::IoResult io;
  stylar::TextFile file(io, files);
  file.Assign("document");
  stylar::SampleFileSource source(file, [&io] { return io.Take() != stylar::kDosOk; });
  const std::string text = Decoded(document);

  stylar::SampleCounts first;
  stylar::SampleOutcome first_outcome = stylar::SampleOutcome::kTooShort;
  for (int k = 0; k < 3; ++k) {
    const auto kind = static_cast<stylar::EvaluationKind>(k);
    stylar::EngineState engine;
    Check(file.Reset());
    const stylar::SampleOutcome outcome = stylar::EvaluateSample(engine, kind, source);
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
    Check(io.Take() == stylar::kDosOk);

    if (k == 0) {
      first = c;
      first_outcome = outcome;
    } else {
      Check(outcome == first_outcome);
      Check(c.Words == first.Words && c.Sentences == first.Sentences &&
            c.Syllables == first.Syllables);
    }

    // The decoded text read directly gives the same.
    stylar::EngineState direct;
    TextSource text_source(text);
    Check(stylar::EvaluateSample(direct, kind, text_source) == outcome);
    Check(SameCounts(direct.counts, c));
  }
  return 0;
}

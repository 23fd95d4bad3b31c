// The trace of a scan: each sentence as it was counted, with the origin of
// its first character, and the reason of a refusal with its place. Every
// case is read once from a source that reads byte by byte and once from one
// that lends its bytes in blocks with origins of its own, so that the places
// come right whichever way the scanner took the bytes.
#include "engine/sample_trace.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/evaluate_sample.h"
#include "scanned_document.h"
#include "string_source.h"

namespace stylar {
namespace {

// A document lent in blocks of `block` bytes, the origin of the byte at
// position p being 3p + 7.
class BlockSource : public ByteSource {
 public:
  BlockSource(std::string data, std::size_t block) : data_(std::move(data)), block_(block) {
    for (std::size_t p = 0; p < data_.size(); ++p) origins_.push_back(OriginOf(p));
  }

  static uint64_t OriginOf(uint64_t position) { return 3 * position + 7; }

  uint8_t ReadByte() override {
    if (pos_ >= data_.size()) return kEndOfData;
    return static_cast<uint8_t>(data_[pos_++]);
  }
  bool AtEnd() override { return pos_ >= data_.size() || data_[pos_] == kEndOfData; }
  bool ReadFailed() override { return false; }
  std::span<const uint8_t> Ready() override {
    const std::size_t size = std::min(block_ - pos_ % block_, data_.size() - pos_);
    return {reinterpret_cast<const uint8_t*>(data_.data()) + pos_, size};
  }
  void Take(std::size_t count) override { pos_ += count; }
  uint64_t LastOrigin() override { return OriginOf(pos_ == 0 ? 0 : pos_ - 1); }
  ReadyOrigins OriginsOfReady() override { return {origins_.data() + pos_, 0}; }

 private:
  std::string data_;
  std::vector<uint64_t> origins_;
  std::size_t block_;
  std::size_t pos_ = 0;
};

// The trace of `document` evaluated for `kind`, read byte by byte (origins
// are positions) when `blocks` is false, else in blocks (origins mapped back
// to positions, so that both give the same trace).
SampleTrace TraceOf(const std::string& document, EvaluationKind kind, bool blocks) {
  EngineState engine;
  SampleTrace trace;
  if (!blocks) {
    StringSource source(document);
    EvaluateSample(engine, kind, source, {}, &trace);
    return trace;
  }
  BlockSource source(document, 5);
  EvaluateSample(engine, kind, source, {}, &trace);
  const auto position = [](uint64_t origin) {
    EXPECT_EQ((origin - 7) % 3, 0u) << origin;
    return (origin - 7) / 3;
  };
  for (CountedSentence& sentence : trace.sentences) sentence.origin = position(sentence.origin);
  if (trace.refusal.placed) trace.refusal.origin = position(trace.refusal.origin);
  return trace;
}

struct Expected {
  uint64_t origin;
  std::string text;
  int words, syllables;
  std::vector<std::string> list_words;
};

void ExpectSentences(const SampleTrace& trace, const std::vector<Expected>& expected) {
  ASSERT_EQ(trace.sentences.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const CountedSentence& got = trace.sentences[i];
    const Expected& want = expected[i];
    EXPECT_EQ(got.origin, want.origin) << "sentence " << i;
    EXPECT_EQ(got.text, want.text) << "sentence " << i;
    EXPECT_EQ(got.words, want.words) << "sentence " << i;
    EXPECT_EQ(got.syllables, want.syllables) << "sentence " << i;
    const std::vector<Text>& found =
        got.personal_words.empty() ? got.negative_words : got.personal_words;
    EXPECT_EQ(std::vector<std::string>(found.begin(), found.end()), want.list_words)
        << "sentence " << i;
    EXPECT_EQ(got.personal || got.negative, !want.list_words.empty()) << "sentence " << i;
  }
}

const std::string kCatSentence = "we see the cat go. ";

// Offsets: "We see it." 0-9, two line feeds, " The rain..." from 12, "steady"
// 37, "through" 56, "A well-kept" 75, the cat sentences from 95, 19 apart.
const std::string kMixed =
    "We see it.\n\nThe rain kept falling -- steady and cold -- through the night. "
    "A well-kept garden. " +
    Repeat(kCatSentence, 20);

TEST(SampleTrace, EachSentenceAsCountedWithItsFirstCharacter) {
  for (bool blocks : {false, true}) {
    SCOPED_TRACE(blocks ? "in blocks" : "byte by byte");
    std::vector<Expected> expected = {
        {0, "We see it.", 3, 3, {"We"}},
        // The line feed's space is kept in the text, not in the place; the
        // trailing dash is no word.
        {12, " The rain kept falling --", 4, 5, {}},
        {37, "steady and cold --", 3, 3, {}},
        {56, "through the night.", 3, 3, {}},
        {75, "A well kept garden.", 4, 5, {}},
    };
    for (int j = 0; j < 17; ++j) {
      expected.push_back({95 + 19u * j, "we see the cat go.", 5, 5, {"we"}});
    }
    // The sentence of the 100th word: counted for its words alone.
    expected.back().syllables = -1;
    expected.back().list_words.clear();
    ExpectSentences(TraceOf(kMixed, EvaluationKind::HumanInterest, blocks), expected);
    EXPECT_EQ(TraceOf(kMixed, EvaluationKind::HumanInterest, blocks).refusal.rule,
              RefusalRule::kNone);

    // Reading ease finds no list words; a text too short still lists its
    // sentences; negative words lose a sentence's end mark.
    const SampleTrace ease = TraceOf(kMixed, EvaluationKind::ReadingEase, blocks);
    ASSERT_EQ(ease.sentences.size(), 22u);
    EXPECT_TRUE(ease.sentences[0].personal_words.empty());
    EXPECT_FALSE(ease.sentences[0].personal);
    ExpectSentences(
        TraceOf("I have never seen it. Never! Nothing.", EvaluationKind::Negativity, blocks),
        {{0, "I have never seen it.", 5, 6, {"never"}},
         {22, "Never!", 1, 2, {"Never"}},
         // No continuation after "!": the space goes with the next sentence.
         {29, " Nothing.", 1, 2, {"Nothing"}}});
  }
}

TEST(SampleTrace, OverflowWordsCountWithTheirSentence) {
  // 80 words of "abcd " and "abcd." make 400 bytes: 252 in the buffer, the
  // rest as overflow words, all of them this sentence's. The cut at byte 252
  // falls inside a word, which then counts twice.
  const std::string document = "Start. " + Repeat("abcd ", 79) + "abcd. " + Repeat(kCatSentence, 5);
  for (bool blocks : {false, true}) {
    const SampleTrace trace = TraceOf(document, EvaluationKind::ReadingEase, blocks);
    ASSERT_GE(trace.sentences.size(), 2u);
    EXPECT_EQ(trace.sentences[1].origin, 7u);
    EXPECT_EQ(trace.sentences[1].words, 81);
    EXPECT_EQ(trace.sentences[1].text.size(), 252u);
  }
}

TEST(SampleTrace, EachRefusalWithItsRuleAndPlace) {
  const std::string w40(40, 'w'), w50(50, 'w'), x300(300, 'x');
  const struct {
    const char* what;
    std::string document;
    RefusalRule rule;
    bool placed;
    uint64_t origin;
    std::string quoted;
    int length, words;
  } cases[] = {
      {"no terminator, after spaces and line ends",
       "   \n  no end here at all",
       RefusalRule::kNoTerminator,
       true,
       6,
       "no end here at all",
       0,
       0},
      {"no terminator, nothing to point at",
       "     \n   ",
       RefusalRule::kNoTerminator,
       false,
       0,
       "",
       0,
       0},
      {"no terminator, quoted to 40 characters",
       Repeat("no end ", 10),
       RefusalRule::kNoTerminator,
       true,
       0,
       Repeat("no end ", 10).substr(0, 40),
       0,
       0},
      {"a long word",
       "a " + w40 + " b. " + Repeat(kCatSentence, 6),
       RefusalRule::kLongWord,
       true,
       2,
       w40,
       40,
       0},
      // The control characters go at the sentence's end: the word is placed
      // where it stands in the file, and measured without them.
      {"a longer word after control characters",
       "a\x01\x02 " + w50 + " b.",
       RefusalRule::kLongWord,
       true,
       4,
       w40,
       50,
       0},
      // A tab is no space: it is the sentence's first character.
      {"a long average",
       "Hi.  \t" + w40 + ".",
       RefusalRule::kLongAverage,
       true,
       5,
       "\t" + w40.substr(0, 39),
       43,
       1},
      {"an overlong sentence",
       "Start. " + Repeat("abcd ", 120),
       RefusalRule::kOverlongSentence,
       true,
       7,
       Repeat("abcd ", 8),
       0,
       0},
      {"an overlong sentence that begins in its overflow",
       "Go. " + std::string(299, ' ') + x300,
       RefusalRule::kOverlongSentence,
       true,
       303,
       std::string(40, 'x'),
       0,
       0},
      {"an overlong sentence of spaces",
       "Go. " + std::string(600, ' '),
       RefusalRule::kOverlongSentence,
       false,
       0,
       "",
       0,
       0},
  };
  for (const auto& c : cases) {
    for (bool blocks : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (blocks ? ", in blocks" : ", byte by byte"));
      const Refusal refusal = TraceOf(c.document, EvaluationKind::Negativity, blocks).refusal;
      EXPECT_EQ(refusal.rule, c.rule);
      EXPECT_EQ(refusal.placed, c.placed);
      if (c.placed) {
        EXPECT_EQ(refusal.origin, c.origin);
      }
      EXPECT_EQ(refusal.quoted, c.quoted);
      EXPECT_EQ(refusal.length, c.length);
      EXPECT_EQ(refusal.words, c.words);
    }
  }
}

// A scan with a trace counts exactly what one without it counts.
TEST(SampleTrace, TracingChangesNothingOfTheScan) {
  for (const std::string& document :
       {kMixed, "Start. " + Repeat("abcd ", 120), Repeat("well-kept red-hot ok. ", 40)}) {
    EngineState plain, traced;
    StringSource a(document), b(document);
    SampleTrace trace;
    EXPECT_EQ(EvaluateSample(plain, EvaluationKind::HumanInterest, a),
              EvaluateSample(traced, EvaluationKind::HumanInterest, b, {}, &trace));
    EXPECT_EQ(plain.counts.Words, traced.counts.Words);
    EXPECT_EQ(plain.counts.Sentences, traced.counts.Sentences);
    EXPECT_EQ(plain.counts.Syllables, traced.counts.Syllables);
    EXPECT_EQ(plain.counts.PersonalWords, traced.counts.PersonalWords);
    EXPECT_EQ(plain.counts.PersonalSentences, traced.counts.PersonalSentences);
  }
}

}  // namespace
}  // namespace stylar

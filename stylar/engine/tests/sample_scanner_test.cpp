#include "engine/sample_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "string_source.h"

namespace stylar {
namespace {

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

struct CountedSentence {
  Text text;
  int words;
  bool operator==(const CountedSentence&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CountedSentence& s) {
  return out << "{\"" << s.text << "\", " << s.words << "}";
}

// Reads and counts sentence by sentence as the scan loop does, keeping each
// counted buffer with the words it added.
std::vector<CountedSentence> Sentences(const std::string& document, SampleCounts* out = nullptr) {
  SampleCounts counts;
  StringSource input(document);
  SampleScanner scanner(counts, input, input.Poll());
  std::vector<CountedSentence> sentences;
  Text buffer;
  do {
    scanner.ReadSentence(buffer);
    if (counts.StopScan) break;
    const int before = counts.Words;
    scanner.CountSentence(buffer, counts.Syllables, counts.Words);
    sentences.push_back({buffer, counts.Words - before});
  } while (counts.Words < kSampleWords && !counts.StopScan);
  if (out != nullptr) *out = counts;
  return sentences;
}

SampleCounts ScanDocument(const std::string& document,
                          EvaluationKind kind = EvaluationKind::ReadingEase) {
  SampleCounts counts;
  StringSource input(document);
  SampleScanner(counts, input, input.Poll()).Scan(kind);
  return counts;
}

TEST(ReadSentence, SplitsTextIntoSentencesAndWords) {
  const struct {
    std::string document;
    std::vector<CountedSentence> sentences;
  } cases[] = {
      {"a well-kept garden.", {{"a well kept garden.", 4}}},
      {"It was late... We left.", {{"It was late...", 3}, {"We left.", 2}}},
      {"The rain kept falling -- steady and cold -- through the night.",
       {{"The rain kept falling --", 4}, {"steady and cold --", 3}, {"through the night.", 3}}},
      {"Neighbours came out: fences, sheds.",
       {{"Neighbours came out:", 3}, {" fences, sheds.", 2}}},
      {"Mr. Smith", {{"Mr.", 1}, {"Smith", 1}}},
      {"Stop! Go? Yes; no.", {{"Stop!", 1}, {" Go?", 1}, {" Yes;", 1}, {" no.", 1}}},
      {"Line one\r\nline two.", {{"Line one line two.", 4}}},
      {"tab\tjoined words.", {{"tabjoined words.", 2}}},
      // Bit 7 is cleared while reading: AEh is a full stop.
      {"Hi\xAE there.", {{"Hi.", 1}, {"there.", 1}}},
      // A single Ctrl-Z is skipped; two end the data like the end of the file.
      {"One two!\x1aThree four.", {{"One two!", 2}, {"Three four.", 2}}},
      {"One two! \x1aThree four.", {{"One two!", 2}, {" Three four.", 2}}},
      {"One two!\x1a\x1aThree four.", {{"One two!", 2}}},
      // The line end after the last full stop is a sentence of one space.
      {"The end.\r\n", {{"The end.", 2}, {" ", 0}}},
      // A hyphen read after the first one ends the sentence with it.
      {"well--kept.", {{"well--", 1}, {"ept.", 1}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Sentences(c.document), c.sentences) << c.document;
  }
}

TEST(ReadSentence, LeavesNoControlOrHighByteInTheBuffer) {
  std::string document;
  for (int byte = 1; byte < 256; ++byte) {
    if (byte != 26 && byte != '.' && byte != '-' && byte != 0xAE && byte != 0xAD) {
      document += static_cast<char>(byte);
    }
    if (byte % 20 == 0) document += " x. ";
  }
  document += " end.";
  SampleCounts counts;
  for (const auto& sentence : Sentences(document, &counts)) {
    for (unsigned char c : sentence.text) {
      EXPECT_TRUE(c >= 32 && c < 128) << "byte " << int(c) << " in \"" << sentence.text << '"';
    }
  }
}

TEST(ReadSentence, RejectsTextThatIsNotProse) {
  const std::string ten_words = "abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd ";
  const struct {
    const char* why;
    std::string document;
    bool rejected;
  } cases[] = {
      {"no terminator before the end", "hello world", true},
      {"a word of 32 characters", "a " + std::string(32, 'w') + " b.", true},
      {"a word of 31 characters", "a " + std::string(31, 'w') + " b.", false},
      {"one word averaging over 31", std::string(40, 'x') + ".", true},
      {"a row of 32 hyphens", std::string(32, '-') + "\r\n", true},
      {"a row of 31 hyphens", std::string(31, '-') + "\r\nsome words.", false},
      {"252 + 251 bytes without terminator", "Start. " + Repeat("abcd ", 101) + "abc.", true},
      {"first terminator at byte 400", "Start. " + Repeat("abcd ", 79) + "abcd.", false},
      // Byte 252 never ends a sentence, so the overflow must find one itself.
      {"terminator only at byte 252",
       "Start. " + Repeat("abcd ", 50) + "a." + Repeat("abcd ", 50) + "a.",
       true},
      {"bare carriage returns then nothing", std::string(600, '\r'), true},
      // The overflow's full stop is the document's first: the tail may follow.
      {"first terminator in an overflow, then a tail",
       Repeat("abcd ", 60) + "x. and a tail",
       false},
      {"one endless line", Repeat("word ", 2000), true},
      {"empty file", "", false},
  };
  for (const auto& c : cases) {
    const SampleCounts counts = ScanDocument(c.document);
    EXPECT_EQ(counts.Rejected, c.rejected) << c.why;
    EXPECT_TRUE(counts.StopScan) << c.why;
  }
}

TEST(ReadSentence, RejectsBinaryData) {
  std::string binary;
  uint32_t seed = 12345;
  for (int i = 0; i < 100000; ++i) {
    seed = seed * 1103515245u + 12345u;
    binary += static_cast<char>(seed >> 24);
  }
  EXPECT_TRUE(ScanDocument(binary).Rejected);
  std::string executable =
      "\x7f"
      "ELF" +
      std::string(4000, '\0');
  EXPECT_TRUE(ScanDocument(executable).Rejected);
}

TEST(ReadSentence, CountsTheOverflowOfALongSentence) {
  // The sentence's first 252 bytes hold 51 words ("ab" cut from "abcd"); the
  // other 148 bytes, up to the full stop at byte 400, hold 30.
  const std::string document = "Start. " + Repeat("abcd ", 79) + "abcd.";
  SampleCounts counts;
  const auto sentences = Sentences(document, &counts);
  ASSERT_EQ(sentences.size(), 2u);
  EXPECT_EQ(sentences[1].text.size(), 252u);
  EXPECT_EQ(sentences[1].words, 81);
  EXPECT_EQ(counts.OverflowWords, 30);
  EXPECT_TRUE(counts.Overflowed);
  // 1 + 51 syllables counted, and 30 x 52 / 81 = 19 estimated for the rest.
  EXPECT_EQ(counts.Syllables, 71);
}

TEST(ReadSentence, AnOverflowAtTheEndOfTheFileHoldsNoWord) {
  // 252 bytes after "Start. " and nothing more: no Ctrl-Z is read as a word.
  SampleCounts counts;
  Sentences("Start. " + Repeat("abcd ", 50) + "ab", &counts);
  EXPECT_EQ(counts.Words, 52);
  EXPECT_EQ(counts.OverflowWords, 0);
}

TEST(ReadSentence, TextAfterTheLastTerminatorIsASentence) {
  SampleCounts counts;
  const auto sentences = Sentences("First one. and a tail", &counts);
  EXPECT_EQ(sentences.back(), (CountedSentence{"and a tail", 3}));
  EXPECT_FALSE(counts.Rejected);
  EXPECT_EQ(counts.Sentences, 2);
}

TEST(Scan, StopsAtTheSentenceThatReaches100Words) {
  // 95 words of one syllable each, then a sentence of 12 personal-looking words.
  const std::string document =
      Repeat("we see the cat go. ", 19) + "I me you he she we us her a b c d. More text here.";
  const SampleCounts counts = ScanDocument(document, EvaluationKind::HumanInterest);
  EXPECT_EQ(counts.Words, 107);
  EXPECT_EQ(counts.Sentences, 20);
  EXPECT_EQ(counts.Syllables, 95);
  EXPECT_EQ(counts.PersonalWords, 19);
  EXPECT_EQ(counts.PersonalSentences, 19);
  EXPECT_TRUE(counts.StopScan);
}

TEST(Scan, WordsCanComeFromOverflowsAlone) {
  // The first 252 bytes are carriage returns: the buffer stays empty, so the
  // sentence is no sentence, though its 111 overflow words count.
  const SampleCounts counts = ScanDocument(std::string(252, '\r') + Repeat("a ", 110) + "a.");
  EXPECT_EQ(counts.Words, 111);
  EXPECT_EQ(counts.Sentences, 0);
  EXPECT_FALSE(counts.Rejected);
}

TEST(Scan, EndsShortAtTheEndOfData) {
  const SampleCounts counts = ScanDocument(Repeat("we see the cat go. ", 19) + "Last words.\r\n");
  EXPECT_EQ(counts.Words, 97);
  EXPECT_TRUE(counts.StopScan);
  EXPECT_FALSE(counts.Rejected);
}

TEST(Scan, CountsEverySentenceOnceThoughCompoundsRaiseTheTokens) {
  // Each sentence fills its buffer four times (1 + 3 + 5 + 7 tokens) for 7 words.
  const SampleCounts counts = ScanDocument(Repeat("well-kept red-hot top-notch ok. ", 30));
  EXPECT_EQ(counts.Words, 105);
  EXPECT_EQ(counts.Sentences, 15);
  EXPECT_GT(counts.TokensRead, kSampleWords);
}

TEST(Scan, GivesUpOnSentencesWithoutWords) {
  // Each sentence is " --" (the dash is no word); the "x" after it is dropped.
  const std::string dashes = Repeat(" --x", 100000);
  SampleCounts counts;
  StringSource input(dashes);
  SampleScanner(counts, input, input.Poll()).Scan(EvaluationKind::ReadingEase);
  EXPECT_TRUE(counts.StopScan);
  EXPECT_FALSE(counts.Rejected);
  EXPECT_LT(counts.Words, kSampleWords);
  EXPECT_LT(input.Position(), dashes.size() / 5);
}

TEST(Scan, EscEndsTheScanWherePolled) {
  const std::string document = Repeat("we see the cat go. ", 40);
  for (long poll : {1L, 2L, 50L, 300L, 900L}) {
    SampleCounts counts;
    StringSource input(document);
    input.EscAtPoll(poll);
    SampleScanner(counts, input, input.Poll()).Scan(EvaluationKind::Negativity);
    EXPECT_TRUE(counts.StopScan) << poll;
    EXPECT_FALSE(counts.Rejected) << poll;
    EXPECT_LT(counts.Words, kSampleWords) << poll;
    if (poll == 1) {
      EXPECT_EQ(counts.Words, 0);
    }
  }
}

TEST(Scan, AReadErrorShowsItsMessageAndEndsTheScan) {
  for (long read : {1L, 2L, 10L, 40L}) {
    SampleCounts counts;
    StringSource input(Repeat("we see the cat go. ", 40));
    input.FailAtRead(read);
    SampleScanner(counts, input, input.Poll()).Scan(EvaluationKind::ReadingEase);
    EXPECT_EQ(input.ErrorsShown(), 1) << read;
    EXPECT_TRUE(counts.StopScan) << read;
    EXPECT_FALSE(counts.Rejected) << read;
    EXPECT_LT(counts.Words, kSampleWords) << read;
  }
}

TEST(Scan, NeverReadsPastTheSentenceOfThe100thWord) {
  const std::string document = Repeat("we see the cat go. ", 1000);
  StringSource input(document);
  SampleCounts counts;
  SampleScanner(counts, input, input.Poll()).Scan(EvaluationKind::ReadingEase);
  EXPECT_EQ(counts.Words, 100);
  EXPECT_EQ(input.Position(), 20u * 19);  // 20 sentences and the space after the last
}

TEST(Scan, CountsPersonalAndNegativeWordsAndSentences) {
  const struct {
    std::string sentence;
    EvaluationKind kind;
    int words, sentences;
  } cases[] = {
      {"Give it to me.", EvaluationKind::HumanInterest, 1, 1},
      {"Tell you, then go.", EvaluationKind::HumanInterest, 0, 0},
      {"Is it late?", EvaluationKind::HumanInterest, 0, 1},
      {"Wait!", EvaluationKind::HumanInterest, 0, 1},
      {"A \"quote\" here.", EvaluationKind::HumanInterest, 0, 1},
      {"Mother's friend's son's aunt.", EvaluationKind::HumanInterest, 4, 1},
      {"I'm sure YOU'RE right.", EvaluationKind::HumanInterest, 2, 1},
      {"Hers and his;", EvaluationKind::HumanInterest, 2, 1},
      {"Give it to me.", EvaluationKind::Negativity, 0, 0},
      {"I have never seen it.", EvaluationKind::Negativity, 1, 1},
      {"Never!", EvaluationKind::Negativity, 1, 1},
      {"It is not, no.", EvaluationKind::Negativity, 1, 1},
      {"Cannot won't zilch.", EvaluationKind::Negativity, 3, 1},
      {"Nothing here.", EvaluationKind::Negativity, 1, 1},
      {"Is it not late?", EvaluationKind::ReadingEase, 0, 0},
  };
  for (const auto& c : cases) {
    const SampleCounts counts = ScanDocument(c.sentence, c.kind);
    const bool negative = c.kind == EvaluationKind::Negativity;
    EXPECT_EQ(negative ? counts.NegativeWords : counts.PersonalWords, c.words) << c.sentence;
    EXPECT_EQ(negative ? counts.NegativeSentences : counts.PersonalSentences, c.sentences)
        << c.sentence;
    EXPECT_EQ(negative ? counts.PersonalWords : counts.NegativeWords, 0) << c.sentence;
  }
}

TEST(SyllableCount, CountsVowelGroups) {
  const struct {
    const char* word;
    int syllables;
  } cases[] = {
      {"the", 1},   {"be", 1},    {"go", 1},       {"make", 1},      {"table", 1},
      {"hello", 1}, {"zero", 1},  {"see", 1},      {"free", 1},      {"cats", 1},
      {"you", 1},   {"eye", 1},   {"queue", 1},    {"idea", 2},      {"area", 2},
      {"radio", 2}, {"agree", 2}, {"syllable", 2}, {"beautiful", 3}, {"evaluation", 4},
      {"end.", 1},  {"me.", 1},   {"a", 1},        {"I", 1},         {"3", 1},
      {"&", 1},     {"--", 0},    {"1991", 0},     {"pst", 0},       {"EVALUATION", 4},
  };
  for (const auto& c : cases) EXPECT_EQ(SyllableCount(c.word), c.syllables) << c.word;
}

TEST(NthWord, TakesTheWordOrItsLast35Characters) {
  const Text long_word = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";  // 40 characters
  EXPECT_EQ(NthWord("  one two  three ", 1), "one");
  EXPECT_EQ(NthWord("  one two  three ", 3), "three");
  EXPECT_EQ(NthWord("x " + long_word, 2), long_word.substr(5));
  EXPECT_EQ(NthWord("one", 2), "");
}

}  // namespace
}  // namespace stylar

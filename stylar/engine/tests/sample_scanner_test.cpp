/*
 * Runs whole scans over documents built in strings and compares the counts with totals worked out
 * by hand, then tests the syllable and word helpers directly. Most documents repeat one sentence
 * of five one-syllable words, 19 bytes long with its space, so words and positions are simple
 * products. ScanDocument serves where the counts suffice; a test that sets an Esc or a failure, or
 * asks for the position, builds its own source and scanner.
 */
#include "engine/sample_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scanned_document.h"
#include "string_source.h"

namespace stylar {
namespace {

TEST(Scan, StopsAtTheSentenceThatReaches100Words) {
  // 95 words of one syllable each, then a sentence of 12 personal-looking words.
  const std::string document =
      Repeat("we see the cat go. ", 19) + "I me you he she we us her a b c d. More text here.";
  const SampleCounts counts = ScanDocument(document, EvaluationKind::HumanInterest);
  EXPECT_EQ(counts.Words, 107);
  EXPECT_EQ(counts.Sentences, 20);
  // 19 x 5: the last sentence brings the words to 95 + 12 = 107, and CountSentence returns before
  // adding its syllables.
  EXPECT_EQ(counts.Syllables, 95);
  // One "we" in each of the 19 earlier sentences. CountPersonal passes over the last one because
  // Words is already past 100.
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
  // The overflow is 222 bytes long, under the limit of 252, and brings its own full stop.
  EXPECT_FALSE(counts.Rejected);
}

TEST(Scan, EndsShortAtTheEndOfData) {
  const SampleCounts counts = ScanDocument(Repeat("we see the cat go. ", 19) + "Last words.\r\n");
  // 95 + 2. The line feed at the end then makes a sentence of one space, which adds no word.
  EXPECT_EQ(counts.Words, 97);
  EXPECT_TRUE(counts.StopScan);
  EXPECT_FALSE(counts.Rejected);
}

TEST(Scan, CountsEverySentenceOnceThoughCompoundsRaiseTheTokens) {
  // Each sentence fills its buffer four times (1 + 3 + 5 + 7 tokens) for 7 words.
  const SampleCounts counts = ScanDocument(Repeat("well-kept red-hot top-notch ok. ", 30));
  EXPECT_EQ(counts.Words, 105);
  EXPECT_EQ(counts.Sentences, 15);
  // 15 sentences x 16 tokens = 240, so stopping at 100 tokens would have cut the sample short.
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
  // Each sentence adds one token while Words returns to 0, so the token ceiling is what ends this
  // scan, early in the data.
  EXPECT_LT(input.Position(), dashes.size() / 5);
}

TEST(Scan, EscEndsTheScanWherePolled) {
  const std::string document = Repeat("we see the cat go. ", 40);
  // The list search alone polls 5 x 19 = 95 times for a sentence without a match, so these numbers
  // fall in different sentences and stages, and even the 900th comes before the 100th word.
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

TEST(Scan, AReadErrorIsLeftForTheCallerAndEndsTheScan) {
  for (long read : {1L, 2L, 10L, 40L}) {
    SampleCounts counts;
    StringSource input(Repeat("we see the cat go. ", 40));
    input.FailAtRead(read);
    SampleScanner(counts, input, input.Poll()).Scan(EvaluationKind::ReadingEase);
    // The scanner sees the failure without clearing it.
    EXPECT_EQ(input.FailuresLeft(), 1) << read;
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
  // That last space is read to see whether more dots or hyphens follow the full stop.
  EXPECT_EQ(input.Position(), 20u * 19);  // 20 sentences and the space after the last
}

TEST(Scan, CountsPersonalAndNegativeWordsAndSentences) {
  // Only the sentence's last word loses its end mark, so "you," and "not," do not match while
  // "me." and "Never!" do. A quote, question or exclamation mark makes a sentence personal without
  // any listed word.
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
    // The end of the data sets StopScan in CountSentence, yet Scan still searches the list for
    // this sentence, as only Rejected prevents that.
    const SampleCounts counts = ScanDocument(c.sentence, c.kind);
    const bool negative = c.kind == EvaluationKind::Negativity;
    EXPECT_EQ(negative ? counts.NegativeWords : counts.PersonalWords, c.words) << c.sentence;
    EXPECT_EQ(negative ? counts.NegativeSentences : counts.PersonalSentences, c.sentences)
        << c.sentence;
    // Each kind searches its own list at most; ReadingEase searches neither, so both counters stay
    // 0.
    EXPECT_EQ(negative ? counts.PersonalWords : counts.NegativeWords, 0) << c.sentence;
  }
}

TEST(SyllableCount, CountsVowelGroups) {
  // "make" has two groups and loses its final e, giving 1; "the" keeps its only group; "agree"
  // ends in a double vowel, which is not dropped, giving 2. A single character counts 1 even
  // without a vowel, but "1991" counts 0.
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
  // 40 - 35 = 5 characters are cut from the front.
  EXPECT_EQ(NthWord("x " + long_word, 2), long_word.substr(5));
  EXPECT_EQ(NthWord("one", 2), "");
}

}  // namespace
}  // namespace stylar

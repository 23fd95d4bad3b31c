#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sample_scanner.h"
#include "scanned_document.h"
#include "string_source.h"

namespace stylar {
namespace {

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

}  // namespace
}  // namespace stylar

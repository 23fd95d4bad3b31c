#pragma once
// What a scan that explains itself notes down: each sentence as it was
// counted, and what made it refuse the text. Places are origins, as the
// document's source gives them (ByteSource::LastOrigin); the caller turns
// them into lines and columns of the file as stored.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "text/text.h"

namespace stylar {

// The most characters a refusal quotes from its place.
constexpr std::size_t kQuotedChars = 40;

struct CountedSentence {
  // Its first character other than a space or line end; its first
  // character when it holds nothing else.
  uint64_t origin = 0;
  Text text;           // the sentence buffer as counted, control characters removed
  int words = 0;       // what it added to the word count
  int syllables = -1;  // what it added to the syllables; -1 when they were not counted
  // The personal words found, each as written (a sentence's end mark left
  // off), and whether it is a personal sentence, when the scan counted them;
  // the same of negative words.
  std::vector<Text> personal_words;
  bool personal = false;
  std::vector<Text> negative_words;
  bool negative = false;
};

enum class RefusalRule : uint8_t {
  kNone,
  kNoTerminator,      // the data ended before the first sentence terminator
  kLongWord,          // a word longer than 31 characters
  kLongAverage,       // a sentence buffer averaging more than 31 characters a word
  kOverlongSentence,  // more than 503 bytes without a terminator
};

struct Refusal {
  RefusalRule rule = RefusalRule::kNone;
  // False when what the scanner read held nothing but spaces and line ends:
  // there is no character to point at, and nothing is quoted.
  bool placed = false;
  // The word's first character (kLongWord), else the first character of the
  // sentence other than a space or line end.
  uint64_t origin = 0;
  Text quoted;     // at most kQuotedChars characters from there, as the scanner read them
  int length = 0;  // the word's characters, or those the average test counted
  int words = 0;   // the words the average test counted
};

struct SampleTrace {
  std::vector<CountedSentence> sentences;
  Refusal refusal;
};

}  // namespace stylar

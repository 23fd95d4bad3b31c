#pragma once
// The words of a sentence as the counters see them: runs of characters other
// than the space, taken one after the other or by number, and their syllables.
#include <algorithm>
#include <cstddef>

#include "text/text.h"

namespace stylar {

// The longest part of a word a counter looks at: its last 35 characters.
constexpr std::size_t kNthWordMax = 35;

// True for A E I O U Y in either case.
bool IsVowel(char c);
// The syllables of one word: its vowel groups, less a lone final vowel after a
// non-vowel when another group exists; a one-character word has 1.
int SyllableCount(const Text& word);
// The n-th space-separated word (n from 1 to WordCount), cut to its last 35
// characters; empty when there is no such word.
Text NthWord(const Text& text, int n);

// The words of a text one after the other, each as NthWord gives it, so that
// a counter walks a sentence once instead of from its start for every word.
class WordCursor {
 public:
  explicit WordCursor(const Text& text) : text_(text) {}
  // The next word, cut to its last 35 characters; empty after the last.
  Text Next() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ' ') ++pos_;
    const std::size_t keep = std::min(pos_ - start, kNthWordMax);
    return text_.substr(pos_ - keep, keep);
  }

 private:
  const Text& text_;
  std::size_t pos_ = 0;
};

}  // namespace stylar

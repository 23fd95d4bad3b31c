/*
 * Counts the syllables of a word by its runs of vowels, and picks a word out of a text by stepping
 * a WordCursor.
 */
#include "engine/words.h"

namespace stylar {

bool IsVowel(char c) {
  const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
  return upper == 'A' || upper == 'E' || upper == 'I' || upper == 'O' || upper == 'U' ||
         upper == 'Y';
}

int SyllableCount(const Text& word) {
  // A single letter counts as one syllable even when it is a consonant, which would otherwise give
  // 0.
  if (word.size() == 1) return 1;
  int groups = 0;
  bool lone_final_vowel = false;
  for (std::size_t k = 0; k < word.size(); ++k) {
    // Only the first vowel of a run counts: "reading" has the runs "ea" and "i", so 2.
    if (!IsVowel(word[k]) || (k > 0 && IsVowel(word[k - 1]))) continue;
    ++groups;
    if (k > 0 && k + 1 == word.size()) lone_final_vowel = true;
  }
  // The silent final e of "make" and "table", but "the" keeps its only vowel.
  if (lone_final_vowel && groups > 1) --groups;
  return groups;
}

Text NthWord(const Text& text, int n) {
  WordCursor cursor(text);
  Text word;
  for (int i = 0; i < n; ++i) {
    word = cursor.Next();
    if (word.empty()) break;
  }
  // Empty when n is below 1 or the text runs out first, since the loop stops on the empty word.
  return n >= 1 ? word : Text();
}

}  // namespace stylar

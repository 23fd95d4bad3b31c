#pragma once
// Reading an AFM file line by line and splitting a line into its words.

#include <array>
#include <cstdio>

namespace fontconv {

// Reads the next line of `stream` into `buffer`: at most limit - 1
// characters and a terminator. CR and LF end a line and are skipped while
// nothing is stored, so blank lines and CR LF pairs never form lines; the
// rest of a line too long for the buffer is read and dropped. Returns the
// number of characters stored, 0 only at the end of the stream (then the
// buffer is left untouched). `limit` must be at least 2.
int ReadLine(int limit, char* buffer, std::FILE* stream);

inline constexpr int kMaxWords = 12;
inline constexpr int kWordCapacity = 79;

// The words of one line; slots beyond `count` are empty strings, so a word
// that the line lacks never comes from an earlier line.
struct LineWords {
  int count = 0;
  std::array<std::array<char, kWordCapacity + 1>, kMaxWords> word{};

  // Word n, counted from 1; the empty string when the line has no word n.
  const char* Word(int n) const { return n >= 1 && n <= count ? word[n - 1].data() : ""; }
};

// Splits the text `line` (up to its terminator) at runs of space, tab,
// vertical tab and form feed into at most 12 words of at most 79
// characters each; words beyond the twelfth are dropped. Cannot fail.
LineWords SplitWords(const char* line);

}  // namespace fontconv

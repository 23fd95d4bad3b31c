#pragma once
// Reading an AFM file line by line and splitting a line into its words.

#include <array>
#include <cstdint>
#include <cstdio>

namespace fontconv {

// The lines of one stream, read forward, with the place of each and two
// bounds that keep a stream which is no AFM file (one without line ends,
// or without end) from being read forever.
class LineReader {
 public:
  // How a read that returned no line ended.
  enum class Stop { kNone, kEnd, kLineTooLong, kReadLimit };

  explicit LineReader(std::FILE* stream) : stream_(stream) {}

  // Reads the next line into `buffer`: at most limit - 1 characters and a
  // terminator. CR and LF end a line and are skipped while nothing is
  // stored, so blank lines and CR LF pairs never form lines; the rest of a
  // line too long for the buffer is read and dropped. Returns the number of
  // characters stored, and 0 when no line came (the buffer is then left
  // untouched): at the end of the stream, or when a bound below was met
  // (Stopped says which). `limit` must be at least 2.
  int Next(int limit, char* buffer);

  // A physical line longer than `characters` ends the reading there.
  void SetLongestLine(std::uint64_t characters) { longest_line_ = characters; }
  // Reading ends once `bytes` have been read from the stream.
  void SetReadLimit(std::uint64_t bytes) { read_limit_ = bytes; }

  Stop Stopped() const { return stop_; }
  // The physical line, counted from 1 (CR, LF and CR LF each end one), of
  // the line Next returned last, or of the line too long.
  std::uint64_t LineNumber() const { return line_number_; }
  std::uint64_t BytesRead() const { return bytes_read_; }

 private:
  int Get();

  std::FILE* stream_;
  std::uint64_t longest_line_ = UINT64_MAX;
  std::uint64_t read_limit_ = UINT64_MAX;
  std::uint64_t bytes_read_ = 0;
  std::uint64_t line_ends_ = 0;
  std::uint64_t line_number_ = 0;
  bool after_cr_ = false;
  Stop stop_ = Stop::kNone;
};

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

#include "line_reader.h"

namespace fontconv {

int LineReader::Get() {
  if (bytes_read_ >= read_limit_) {
    stop_ = Stop::kReadLimit;
    return EOF;
  }
  const int c = std::getc(stream_);
  if (c == EOF) {
    stop_ = Stop::kEnd;
    return EOF;
  }
  ++bytes_read_;
  // The LF of a CR LF pair ends no line of its own.
  if ((c == '\r' || c == '\n') && !(c == '\n' && after_cr_)) ++line_ends_;
  after_cr_ = c == '\r';
  return c;
}

int LineReader::Next(int limit, char* buffer) {
  stop_ = Stop::kNone;
  int stored = 0;
  std::uint64_t length = 0;
  for (;;) {
    const int c = Get();
    if (c == EOF) break;
    if (c == '\r' || c == '\n') {
      if (stored == 0) continue;
      break;
    }
    if (length++ == 0) line_number_ = line_ends_ + 1;
    if (length > longest_line_) {
      stop_ = Stop::kLineTooLong;
      return 0;
    }
    // Once the buffer is full the rest of this physical line is lost, so
    // that it is never read as a line of its own.
    if (stored < limit - 1) buffer[stored++] = static_cast<char>(c);
  }
  if (stop_ == Stop::kReadLimit) return 0;
  if (stored > 0) buffer[stored] = '\0';
  return stored;
}

namespace {

bool IsWordSeparator(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

}  // namespace

LineWords SplitWords(const char* line) {
  LineWords words;
  const char* p = line;
  while (words.count < kMaxWords) {
    while (*p != '\0' && IsWordSeparator(*p)) ++p;
    if (*p == '\0') break;
    auto& slot = words.word[words.count++];
    int length = 0;
    while (*p != '\0' && !IsWordSeparator(*p)) {
      if (length < kWordCapacity) slot[length++] = *p;
      ++p;
    }
    slot[length] = '\0';
  }
  return words;
}

}  // namespace fontconv

#include "line_reader.h"

namespace fontconv {

int ReadLine(int limit, char* buffer, std::FILE* stream) {
  int stored = 0;
  for (;;) {
    const int c = std::getc(stream);
    if (c == EOF) break;
    if (c == '\r' || c == '\n') {
      if (stored == 0) continue;
      break;
    }
    if (stored < limit - 1) {
      buffer[stored++] = static_cast<char>(c);
      continue;
    }
    // The buffer is full: the rest of this physical line is lost, so that it
    // is never read as a line of its own.
    int rest = c;
    while (rest != EOF && rest != '\r' && rest != '\n') rest = std::getc(stream);
    break;
  }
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

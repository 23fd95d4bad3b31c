#pragma once
// Plain readings of a document, one character at a time, written from the
// rules of the scan and of the viewer with nothing taken in bulk: what the
// program's fast readings must give, count for count.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "engine/engine_state.h"
#include "engine/evaluate_sample.h"
#include "engine/sample_scanner.h"
#include "engine/word_lists.h"
#include "platform/document_decoder.h"
#include "platform/dos_codes.h"
#include "text/text.h"

namespace stylar {

// The characters a document reads as, decoded one at a time; with `fails`,
// a read error comes after them, as when the disk fails there.
struct PlainText {
  std::string chars;
  bool fails = false;
  std::size_t pos = 0;
  bool failed = false;
  bool error_pending = false;

  uint8_t Read() {
    if (pos < chars.size()) return static_cast<uint8_t>(chars[pos++]);
    Fail();
    return 26;
  }
  bool AtEnd() {
    if (pos < chars.size()) return chars[pos] == 26;
    Fail();
    return true;
  }
  // True once for each failure met.
  bool TakeError() { return std::exchange(error_pending, false); }

 private:
  void Fail() {
    if (fails && !failed) failed = error_pending = true;
  }
};

// The characters of `bytes` read through the decoding layer, a character at
// a time.
inline std::string DecodedText(const std::string& bytes) {
  std::size_t given = 0;
  DocumentDecoder decoder;
  decoder.Start([&](uint8_t* buffer, int size, int& count) {
    const std::size_t n = std::min(static_cast<std::size_t>(size), bytes.size() - given);
    std::memcpy(buffer, bytes.data() + given, n);
    given += n;
    count = static_cast<int>(n);
    return kDosOk;
  });
  std::string text;
  for (int c; (c = decoder.Peek()) >= 0; decoder.Next()) text.push_back(static_cast<char>(c));
  return text;
}

// The scan of one evaluation, without the keyboard. The syllable rule, the
// word lists and the text utilities are the engine's own; the reading of the
// bytes and the counting are written out again here.
class PlainScan {
 public:
  explicit PlainScan(PlainText text) : text_(std::move(text)) {}

  SampleOutcome Evaluate(EvaluationKind kind) {
    do {
      ReadSentence();
      if (c_.StopScan) continue;
      CountSentence();
      if (c_.Rejected) continue;
      if (kind == EvaluationKind::HumanInterest)
        CountList(
            kPersonalWordList, kPersonalWordCount, c_.PersonalWords, c_.PersonalSentences, true);
      if (kind == EvaluationKind::Negativity)
        CountList(
            kNegativeWordList, kNegativeWordCount, c_.NegativeWords, c_.NegativeSentences, false);
    } while (c_.Words < kSampleWords && !c_.StopScan);
    Failed();
    if (c_.Rejected) return SampleOutcome::kRejected;
    return c_.Words < kSampleWords ? SampleOutcome::kTooShort : SampleOutcome::kRated;
  }
  const SampleCounts& Counts() const { return c_; }
  int ErrorsShown() const { return errors_; }
  // Characters read from the document.
  std::size_t Position() const { return text_.pos; }

 private:
  static bool Terminator(uint8_t c) { return std::strchr("!-.:;?", c) != nullptr && c != 0; }
  static int16_t Add(int16_t total, int amount) {
    return static_cast<int16_t>(std::clamp(total + amount, -32768, 32767));
  }
  static void Append(Text& buffer, uint8_t c) {
    if (c != 13 && buffer.size() < kTextMax) buffer.push_back(c == 10 ? ' ' : static_cast<char>(c));
  }
  static void AppendRaw(Text& buffer, uint8_t c) {
    if (buffer.size() < kTextMax) buffer.push_back(static_cast<char>(c));
  }
  bool Failed() {
    const bool failed = text_.TakeError();
    errors_ += failed;
    return failed;
  }
  void Stop(bool rejected) {
    c_.StopScan = true;
    c_.Rejected = c_.Rejected || rejected;
  }

  // The data ends at the end of the file or at two Ctrl-Z; a lone one is
  // read (and skipped by the main loop).
  uint8_t ReadByte() {
    if (ended_) return 26;
    if (held_) {
      held_ = false;
      return 26;
    }
    return text_.Read();
  }
  bool AtEnd() {
    if (ended_) return true;
    if (held_ || !text_.AtEnd()) return false;
    text_.Read();
    ended_ = text_.AtEnd();
    held_ = !ended_;
    return ended_;
  }

  void ReadSentence() {
    Text& buffer = buffer_;
    if (c_.TokensRead > kTokensReadCeiling) return Stop(false);
    c_.Overflowed = false;
    c_.OverflowWords = 0;
    buffer.clear();
    long long read = 0;
    uint8_t c = 0;
    for (bool compound = true; compound;) {
      compound = false;
      do {
        ++read;
        c = ReadByte() & 0x7F;
        if (c == 26 && (c = ReadByte() & 0x7F) == 26) {
          Failed();
          return Stop(false);
        }
        if (Failed()) return Stop(false);
        Append(buffer, c);
      } while (!Terminator(c) && read < kSentenceBytes && !AtEnd());
      if (Terminator(c)) c_.TerminatorSeen = true;
      if (read < kSentenceBytes && !c_.TerminatorSeen) return Stop(true);
      const int words = WordCount(buffer);
      c_.TokensRead = Add(c_.TokensRead, words);
      if (words > 0 && buffer.size() / words > kLongestWord) return Stop(true);
      if (read >= kSentenceBytes) {
        Text overflow;
        int part = 0;
        while (!AtEnd()) {
          ++part;
          c = ReadByte();
          if (Failed()) return Stop(false);
          Append(overflow, c);
          if (Terminator(c) || part >= kSentenceBytes) break;
        }
        if (part >= kSentenceBytes) return Stop(true);
        if (part > 0 && Terminator(c)) c_.TerminatorSeen = true;
        c_.OverflowWords = static_cast<int16_t>(WordCount(overflow));
        c_.Overflowed = true;
      }
      while (c == '.' || c == '-') {
        ++read;
        const uint8_t next = ReadByte();
        if (Failed()) return Stop(false);
        const bool appended = next == '.' || next == '-';
        if (appended) AppendRaw(buffer, next);
        if (buffer.size() >= 2 && buffer.back() == '-' && buffer[buffer.size() - 2] != '-') {
          buffer.back() = ' ';
          if (!appended) AppendRaw(buffer, next);
          compound = true;
          break;
        }
        c = next;
      }
    }
    if (!buffer.empty()) ++c_.Sentences;
    std::erase_if(buffer, [](char ch) { return static_cast<uint8_t>(ch) < 32 || ch & 0x80; });
  }

  void CountSentence() {
    const int buffer_words = WordCount(buffer_);
    const int n = buffer_words + (c_.Overflowed ? c_.OverflowWords : 0);
    c_.Words = Add(c_.Words, n);
    if (c_.Words >= kSampleWords) return Stop(false);
    if (buffer_.size() >= 3 && buffer_.ends_with(" --")) c_.Words = Add(c_.Words, -1);
    int syllables = 0;
    for (int i = 1; i <= buffer_words; ++i) {
      const Text word = NthWord(buffer_, i);
      if (word.size() > kLongestWord) return Stop(true);
      syllables += SyllableCount(word);
    }
    c_.Syllables = Add(c_.Syllables, syllables);
    if (c_.OverflowWords > 0 && n > 0) {
      c_.Syllables = Add(c_.Syllables, c_.OverflowWords * c_.Syllables / n);
    }
    if (AtEnd()) Stop(false);
  }

  void CountList(const std::string_view* list, int size, int16_t& words, int16_t& sentences,
                 bool marks) {
    if (c_.Words >= kSampleWords) return Stop(false);
    const int n = WordCount(buffer_);
    int found = 0;
    for (int i = 1; i <= n; ++i) {
      Text word = NthWord(buffer_, i);
      if (i == n && !word.empty() && std::strchr(".?!:;", word.back()) != nullptr) word.pop_back();
      found += std::any_of(
          list, list + size, [&](std::string_view e) { return EqualIgnoreCase(word, e); });
    }
    words = Add(words, found);
    const bool marked = marks && buffer_.find_first_of(kPersonalMarks) != Text::npos;
    if (found > 0 || marked) sentences = Add(sentences, 1);
  }

  PlainText text_;
  SampleCounts c_;
  Text buffer_;
  bool ended_ = false;
  bool held_ = false;
  int errors_ = 0;
};

// What the viewer collects, read the plain way.
struct PlainSample {
  std::string shown[16];
  int64_t lines = 0;
  int words = 0;
  bool complete = true;  // false when a read error ended it
  std::size_t position = 0;
};

inline PlainSample PlainView(PlainText text) {
  PlainSample sample;
  uint8_t ch = 0;
  do {
    std::string line;
    int characters = 0;
    ++sample.lines;
    bool ended = false;
    do {
      ++characters;
      const uint8_t before = ch;
      ch = text.Read();
      if (text.TakeError()) sample.complete = false;
      if (!sample.complete) break;
      ended = ch == 13 || (ch == 10 && before != 13);
      if (line.size() < 78) line.push_back(static_cast<char>(ch));
      std::erase_if(line, [](char c) { return static_cast<uint8_t>(c) < 32; });
    } while (characters < 76 && !ended && !text.AtEnd());
    if (text.TakeError()) sample.complete = false;
    if (!sample.complete) break;
    sample.words += WordCount(line);
    if (sample.lines <= 16) sample.shown[sample.lines - 1] = line;
  } while (!text.AtEnd() && sample.words < 100);
  if (text.TakeError()) sample.complete = false;
  sample.position = text.pos;
  return sample;
}

}  // namespace stylar

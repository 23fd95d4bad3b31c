#include "engine/sample_scanner.h"

#include <algorithm>
#include <cstring>

#include "engine/word_lists.h"

namespace stylar {

namespace {

constexpr uint8_t kCarriageReturn = 13;
constexpr uint8_t kLineFeed = 10;
// The most bytes of a run taken between two polls: Esc stays answered at once.
constexpr std::size_t kRunBetweenPolls = 64 * 1024;

bool IsTerminator(uint8_t c) {
  return c == '!' || c == '-' || c == '.' || c == ':' || c == ';' || c == '?';
}

// Carriage returns are dropped and a line feed stands for a space; a full
// buffer drops what comes.
void AppendRead(Text& buffer, uint8_t c) {
  if (c == kCarriageReturn) return;
  if (buffer.size() >= kTextMax) return;
  buffer.push_back(c == kLineFeed ? ' ' : static_cast<char>(c));
}

void AppendRaw(Text& buffer, uint8_t c) {
  if (buffer.size() < kTextMax) buffer.push_back(static_cast<char>(c));
}

bool EndsInSingleHyphen(const Text& buffer) {
  return buffer.size() >= 2 && buffer.back() == '-' && buffer[buffer.size() - 2] != '-';
}

int16_t SaturatedAdd(int16_t total, int amount) {
  return static_cast<int16_t>(std::clamp(total + amount, -32768, 32767));
}

}  // namespace

KeyPolled SampleScanner::Poll() {
  const KeyPolled polled = esc_poll_ ? esc_poll_() : KeyPolled::kNone;
  if (polled == KeyPolled::kEsc) counts_.StopScan = true;
  return polled;
}

bool SampleScanner::PollWhileKeys(std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const KeyPolled polled = Poll();
    if (polled == KeyPolled::kEsc) return false;
    if (polled == KeyPolled::kNone) break;
  }
  return true;
}

void SampleScanner::Scan(EvaluationKind kind) {
  do {
    // Esc here still lets this pass read its sentence, but not count it.
    Poll();
    ReadSentence(buffer_);
    if (!counts_.StopScan) {
      CountSentence(buffer_, counts_.Syllables, counts_.Words);
      if (!counts_.Rejected) {
        if (kind == EvaluationKind::HumanInterest) {
          CountPersonal(buffer_, counts_.PersonalWords, counts_.PersonalSentences);
        } else if (kind == EvaluationKind::Negativity) {
          CountNegative(buffer_, counts_.NegativeWords, counts_.NegativeSentences);
        }
      }
    }
  } while (counts_.Words < kSampleWords && !counts_.StopScan);
}

// Reads the part of an overlong sentence beyond its first 252 bytes, bytes as
// they are. Returns false when the sentence ends the scan (Esc, a read error,
// or no terminator within 252 more bytes); `c` becomes the last byte read.
bool SampleScanner::ReadOverflow(uint8_t& c) {
  Text overflow;
  int read = 0;
  // Checked before each byte: at the very end a read would yield a Ctrl-Z that
  // the file does not hold, and count it as a word.
  while (!input_.AtEnd()) {
    if (EscPolled()) return false;
    ++read;
    c = input_.ReadByte();
    if (input_.ReadFailed()) {
      counts_.StopScan = true;
      return false;
    }
    AppendRead(overflow, c);
    if (IsTerminator(c) || read >= kSentenceBytes) break;
  }
  if (read >= kSentenceBytes) return Refuse();
  // The overflow's own terminator is punctuation read like any other.
  if (read > 0 && IsTerminator(c)) counts_.TerminatorSeen = true;
  counts_.OverflowWords = static_cast<int16_t>(WordCount(overflow));
  counts_.Overflowed = true;
  return true;
}

bool SampleScanner::Refuse() {
  counts_.Rejected = true;
  counts_.StopScan = true;
  return false;
}

void SampleScanner::ReadSentence(Text& buffer) {
  // Tokens can pass 100 while Words is below it (compound words fill a buffer
  // more than once, dashes are no words): the scan reads on, so that no
  // sentence is counted twice, and gives up only on text without words.
  if (counts_.TokensRead > kTokensReadCeiling) {
    counts_.StopScan = true;
    return;
  }
  counts_.Overflowed = false;
  counts_.OverflowWords = 0;
  buffer.clear();
  // Counts on through the run of dots or hyphens that ends a sentence, which
  // may be the rest of a file of any size.
  int64_t read = 0;
  uint8_t c = 0;
  // A compound word's hyphen sends the reading round again, on the same
  // buffer and count.
  for (;;) {
    if (!ReadPart(buffer, read, c) || !AcceptPart(buffer, read, c)) return;
    if (read >= kSentenceBytes && !ReadOverflow(c)) return;
    const Continuation continuation = ReadContinuation(buffer, read, c);
    if (continuation == Continuation::kStopped) return;
    if (continuation == Continuation::kEnded) break;
  }
  EndSentence(buffer);
}

bool SampleScanner::ReadPart(Text& buffer, int64_t& read, uint8_t& c) {
  for (;;) {
    if (EscPolled()) return false;
    ++read;
    c = input_.ReadByte() & 0x7F;
    if (c == kEndOfData) {
      c = input_.ReadByte() & 0x7F;
      if (c == kEndOfData) {
        counts_.StopScan = true;
        return false;
      }
    }
    if (input_.ReadFailed()) {
      counts_.StopScan = true;
      return false;
    }
    AppendRead(buffer, c);
    if (IsTerminator(c) || read >= kSentenceBytes || input_.AtEnd()) return true;
  }
}

bool SampleScanner::AcceptPart(const Text& buffer, int64_t read, uint8_t c) {
  if (IsTerminator(c)) counts_.TerminatorSeen = true;
  if (read < kSentenceBytes && !counts_.TerminatorSeen) return Refuse();
  const int words = WordCount(buffer);
  counts_.TokensRead = SaturatedAdd(counts_.TokensRead, words);
  if (words > 0 && buffer.size() / static_cast<std::size_t>(words) > kLongestWord) return Refuse();
  return true;
}

SampleScanner::Continuation SampleScanner::ReadContinuation(Text& buffer, int64_t& read,
                                                            uint8_t& c) {
  // After "." or "-" the following dots and hyphens belong to the same end
  // ("...", "--"); a single hyphen joins the two halves of a compound word.
  while (c == '.' || c == '-') {
    const KeyPolled polled = Poll();
    if (polled == KeyPolled::kEsc) return Continuation::kStopped;
    // A full buffer drops what comes and cannot end in a new single hyphen:
    // each dot or hyphen read then changes nothing but the count, so a run
    // of them is taken at once, with a poll before each part of it.
    if (buffer.size() >= kTextMax && !EndsInSingleHyphen(buffer)) {
      const std::size_t run = input_.ReadyRun('.', '-', kRunBetweenPolls);
      if (run > 0) {
        if (polled == KeyPolled::kOther && !PollWhileKeys(run - 1)) return Continuation::kStopped;
        input_.Skip(run);
        read += static_cast<int64_t>(run);
        continue;
      }
    }
    ++read;
    const uint8_t next = input_.ReadByte();
    if (input_.ReadFailed()) {
      counts_.StopScan = true;
      return Continuation::kStopped;
    }
    const bool appended = next == '.' || next == '-';
    if (appended) AppendRaw(buffer, next);
    if (EndsInSingleHyphen(buffer)) {
      buffer.back() = ' ';
      if (!appended) AppendRaw(buffer, next);
      return Continuation::kCompound;
    }
    c = next;
  }
  return Continuation::kEnded;
}

void SampleScanner::EndSentence(Text& buffer) {
  if (!buffer.empty()) ++counts_.Sentences;
  DeleteCharRange(buffer, 0, 31);
  DeleteCharRange(buffer, 128, 255);
}

void SampleScanner::CountSentence(const Text& buffer, int16_t& syllables, int16_t& words) {
  const int buffer_words = WordCount(buffer);
  const int n = buffer_words + (counts_.Overflowed ? counts_.OverflowWords : 0);
  words = SaturatedAdd(words, n);
  if (words >= kSampleWords) {
    counts_.StopScan = true;
    return;
  }
  if (buffer.size() >= 3 && buffer.compare(buffer.size() - 3, 3, " --") == 0) {
    words = SaturatedAdd(words, -1);  // the dash is no word
  }
  int sentence_syllables = 0;
  WordCursor words_of(buffer);
  for (int i = 1; i <= buffer_words; ++i) {
    if (EscPolled()) return;
    const Text word = words_of.Next();
    if (word.size() > kLongestWord) {
      Refuse();
      return;
    }
    for (std::size_t step = 0; step < word.size(); ++step) {
      if (EscPolled()) return;
    }
    sentence_syllables += SyllableCount(word);
  }
  syllables = SaturatedAdd(syllables, sentence_syllables);
  if (counts_.OverflowWords > 0 && n > 0) {
    // The overflow's share of the words, times the running total, computed
    // exactly: a whole result is never one short.
    syllables = SaturatedAdd(syllables, counts_.OverflowWords * syllables / n);
  }
  if (input_.AtEnd()) counts_.StopScan = true;
}

bool SampleScanner::CountListWords(const Text& buffer, const std::string_view* list, int list_size,
                                   int16_t& list_words, bool& matched) {
  const int n = WordCount(buffer);
  int found = 0;
  matched = false;
  WordCursor words_of(buffer);
  for (int i = 1; i <= n; ++i) {
    if (EscPolled()) return false;
    Text word = words_of.Next();
    // A sentence's last word may carry its end mark: "me." and "never!" match.
    if (i == n && !word.empty() && std::strchr(".?!:;", word.back()) != nullptr) word.pop_back();
    for (int entry = 0; entry < list_size; ++entry) {
      if (EscPolled()) return false;
      // Only an entry of the word's length can match; most are passed over at once.
      if (list[entry].size() == word.size() && EqualIgnoreCase(word, list[entry])) {
        ++found;
        matched = true;
        break;  // the entries are distinct
      }
    }
  }
  list_words = SaturatedAdd(list_words, found);
  return true;
}

void SampleScanner::CountPersonal(const Text& buffer, int16_t& personal_words,
                                  int16_t& personal_sentences) {
  if (counts_.Words >= kSampleWords) {
    counts_.StopScan = true;
    return;
  }
  bool personal = false;
  if (!CountListWords(buffer, kPersonalWordList, kPersonalWordCount, personal_words, personal)) {
    return;
  }
  // The marks are no letters: a plain search finds what FindIgnoreCase finds.
  if (buffer.find_first_of(kPersonalMarks) != Text::npos) personal = true;
  if (personal) personal_sentences = SaturatedAdd(personal_sentences, 1);
}

void SampleScanner::CountNegative(const Text& buffer, int16_t& negative_words,
                                  int16_t& negative_sentences) {
  if (counts_.Words >= kSampleWords) {
    counts_.StopScan = true;
    return;
  }
  bool negative = false;
  if (!CountListWords(buffer, kNegativeWordList, kNegativeWordCount, negative_words, negative)) {
    return;
  }
  if (negative) negative_sentences = SaturatedAdd(negative_sentences, 1);
}

}  // namespace stylar

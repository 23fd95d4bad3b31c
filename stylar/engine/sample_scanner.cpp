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

bool IsSpaceOrLineEnd(uint8_t c) { return c == ' ' || c == kCarriageReturn || c == kLineFeed; }

// What the end of a sentence keeps of its buffer.
bool KeptAtEnd(uint8_t c) { return c >= 32 && c < 128; }

}  // namespace

ListsCounted ListsOf(EvaluationKind kind) {
  return {kind == EvaluationKind::HumanInterest, kind == EvaluationKind::Negativity};
}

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

void SampleScanner::Scan(ListsCounted lists) {
  do {
    // Esc here still lets this pass read its sentence, but not count it.
    Poll();
    ReadSentence(buffer_);
    if (!counts_.StopScan) {
      const SampleCounts before = counts_;
      CountSentence(buffer_, counts_.Syllables, counts_.Words);
      if (!counts_.Rejected) {
        if (lists.personal) {
          CountPersonal(buffer_, counts_.PersonalWords, counts_.PersonalSentences);
        }
        if (lists.negative) {
          CountNegative(buffer_, counts_.NegativeWords, counts_.NegativeSentences);
        }
        if (trace_ && counted_) NoteSentence(before);
      }
    }
  } while (counts_.Words < kSampleWords && !counts_.StopScan);
}

// Reads the part of an overlong sentence beyond its first 252 bytes, bytes as
// they are. Returns false when the sentence ends the scan (Esc, a read error,
// or no terminator within 252 more bytes); `c` becomes the last byte read.
bool SampleScanner::ReadOverflow(const Text& buffer, uint8_t& c) {
  Text overflow;
  int read = 0;
  std::size_t quote_from = kInOverflow;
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
    const std::size_t index = overflow.size();
    AppendRead(overflow, c);
    if (trace_ && !first_seen_ && !IsSpaceOrLineEnd(c)) {
      NoteFirstInOverflow();
      quote_from = index;
    }
    if (IsTerminator(c) || read >= kSentenceBytes) break;
  }
  if (quote_from != kInOverflow) overflow_quote_ = overflow.substr(quote_from, kQuotedChars);
  if (read >= kSentenceBytes) return Refuse(RefusalRule::kOverlongSentence, buffer);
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

bool SampleScanner::Refuse(RefusalRule rule, const Text& buffer, int length, int words) {
  if (trace_) {
    Refusal& refusal = trace_->refusal;
    refusal = Refusal{};
    refusal.rule = rule;
    refusal.placed = first_seen_;
    refusal.length = length;
    refusal.words = words;
    if (first_seen_) {
      refusal.origin = first_origin_;
      refusal.quoted =
          first_index_ == kInOverflow ? overflow_quote_ : buffer.substr(first_index_, kQuotedChars);
    }
  }
  return Refuse();
}

void SampleScanner::NoteRead(uint8_t c, bool appended, std::size_t index) {
  const uint64_t origin = input_.LastOrigin();
  if (appended) origins_[index] = origin;
  if (!any_read_) {
    any_read_ = true;
    opening_origin_ = origin;
  }
  if (!first_seen_ && !IsSpaceOrLineEnd(c)) {
    first_seen_ = true;
    first_origin_ = origin;
    // A character dropped from a full buffer can be pointed at, not quoted.
    first_index_ = appended ? index : kInOverflow;
  }
}

void SampleScanner::NoteFirstInOverflow() {
  first_seen_ = true;
  first_origin_ = input_.LastOrigin();
  first_index_ = kInOverflow;
}

void SampleScanner::NoteSentence(const SampleCounts& before) {
  CountedSentence sentence;
  sentence.origin = first_seen_ ? first_origin_ : opening_origin_;
  sentence.text = buffer_;
  sentence.words = counts_.Words - before.Words;
  // The sentence of the 100th word is counted for its words alone.
  if (counts_.Words < kSampleWords) sentence.syllables = counts_.Syllables - before.Syllables;
  sentence.personal_words = std::move(personal_found_);
  sentence.personal = counts_.PersonalSentences > before.PersonalSentences;
  sentence.negative_words = std::move(negative_found_);
  sentence.negative = counts_.NegativeSentences > before.NegativeSentences;
  trace_->sentences.push_back(std::move(sentence));
}

void SampleScanner::NoteLongWord(const Text& buffer, int n) {
  std::size_t pos = 0, start = 0;
  for (int k = 0; k < n; ++k) {
    while (pos < buffer.size() && buffer[pos] == ' ') ++pos;
    start = pos;
    while (pos < buffer.size() && buffer[pos] != ' ') ++pos;
  }
  Refusal& refusal = trace_->refusal;
  refusal = Refusal{};
  refusal.rule = RefusalRule::kLongWord;
  refusal.placed = true;
  refusal.origin = origins_[start];
  refusal.length = static_cast<int>(pos - start);
  refusal.quoted = buffer.substr(start, std::min(pos - start, kQuotedChars));
}

void SampleScanner::AppendInContinuation(Text& buffer, uint8_t c) {
  const std::size_t index = buffer.size();
  AppendRaw(buffer, c);
  if (trace_ && buffer.size() > index) origins_[index] = input_.LastOrigin();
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
  counted_ = false;
  any_read_ = first_seen_ = false;
  overflow_quote_.clear();
  personal_found_.clear();
  negative_found_.clear();
  // Counts on through the run of dots or hyphens that ends a sentence, which
  // may be the rest of a file of any size.
  int64_t read = 0;
  uint8_t c = 0;
  // A compound word's hyphen sends the reading round again, on the same
  // buffer and count.
  for (;;) {
    if (!ReadPart(buffer, read, c) || !AcceptPart(buffer, read, c)) return;
    if (read >= kSentenceBytes && !ReadOverflow(buffer, c)) return;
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
    const std::size_t index = buffer.size();
    AppendRead(buffer, c);
    if (trace_) NoteRead(c, buffer.size() > index, index);
    if (IsTerminator(c) || read >= kSentenceBytes || input_.AtEnd()) return true;
  }
}

bool SampleScanner::AcceptPart(const Text& buffer, int64_t read, uint8_t c) {
  if (IsTerminator(c)) counts_.TerminatorSeen = true;
  if (read < kSentenceBytes && !counts_.TerminatorSeen) {
    return Refuse(RefusalRule::kNoTerminator, buffer);
  }
  const int words = WordCount(buffer);
  counts_.TokensRead = SaturatedAdd(counts_.TokensRead, words);
  if (words > 0 && buffer.size() / static_cast<std::size_t>(words) > kLongestWord) {
    return Refuse(RefusalRule::kLongAverage, buffer, static_cast<int>(buffer.size()), words);
  }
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
    if (appended) AppendInContinuation(buffer, next);
    if (EndsInSingleHyphen(buffer)) {
      buffer.back() = ' ';
      if (!appended) AppendInContinuation(buffer, next);
      return Continuation::kCompound;
    }
    c = next;
  }
  return Continuation::kEnded;
}

void SampleScanner::EndSentence(Text& buffer) {
  counted_ = !buffer.empty();
  if (counted_) ++counts_.Sentences;
  if (trace_) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < buffer.size(); ++i) {
      if (KeptAtEnd(static_cast<uint8_t>(buffer[i]))) origins_[kept++] = origins_[i];
    }
  }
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
      if (trace_) NoteLongWord(buffer, i);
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
                                   int16_t& list_words, bool& matched,
                                   std::vector<Text>& found_words) {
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
        if (trace_) found_words.push_back(word);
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
  if (!CountListWords(buffer,
                      kPersonalWordList,
                      kPersonalWordCount,
                      personal_words,
                      personal,
                      personal_found_)) {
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
  if (!CountListWords(buffer,
                      kNegativeWordList,
                      kNegativeWordCount,
                      negative_words,
                      negative,
                      negative_found_)) {
    return;
  }
  if (negative) negative_sentences = SaturatedAdd(negative_sentences, 1);
}

}  // namespace stylar

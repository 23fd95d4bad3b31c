#pragma once
// The front half of the evaluation: the document read sentence by sentence and
// counted for words, sentences, syllables and personal or negative words, until
// 100 words are counted, the data ends, Esc is pressed or the text is refused.
#include <cstdint>
#include <utility>

#include "engine/byte_source.h"
#include "engine/engine_state.h"
#include "engine/sample_input.h"
#include "engine/words.h"
#include "text/text.h"

namespace stylar {

constexpr int kSampleWords = 100;
constexpr int kSentenceBytes = 252;
constexpr std::size_t kLongestWord = 31;
// The scan gives up once this many tokens have been read without reaching the
// sample's 100 words: prose gets there at two or three times 100, only text of
// word-less sentences (rows of " --") runs on.
constexpr int kTokensReadCeiling = 10000;

class SampleScanner {
 public:
  // Reads `source`; `esc_poll` is asked at every step.
  SampleScanner(SampleCounts& counts, ByteSource& source, EscPoll esc_poll = {})
      : counts_(counts), input_(source), esc_poll_(std::move(esc_poll)) {}

  // Runs the scan loop for one evaluation on counts that have been reset.
  // Ends with Words at 100 or more, or with StopScan set (Rejected too when the
  // text is unsuitable).
  void Scan(EvaluationKind kind);

  // Reads one sentence into `buffer`, control characters and bytes of 128 and
  // above removed. Sets StopScan at the end of data, on Esc or a read error,
  // and Rejected with it when the text is not prose.
  void ReadSentence(Text& buffer);
  // Adds the sentence's words (with its overflow words) and, below 100 words,
  // its syllables. Sets Rejected on a word longer than 31 characters.
  void CountSentence(const Text& buffer, int16_t& syllables, int16_t& words);
  // Adds the personal words of the sentence and 1 when it is a personal
  // sentence (a personal word, a double quote, "?" or "!").
  void CountPersonal(const Text& buffer, int16_t& personal_words, int16_t& personal_sentences);
  // Adds the negative words of the sentence and 1 when it holds any.
  void CountNegative(const Text& buffer, int16_t& negative_words, int16_t& negative_sentences);

 private:
  // Polls the keyboard once; sets StopScan when it found Esc.
  KeyPolled Poll();
  // Polls for Esc; sets StopScan and returns true when it was pressed.
  bool EscPolled() { return Poll() == KeyPolled::kEsc; }
  // The polls of a run of `count` bytes taken at once after a poll that
  // found a key: as many as find keys, up to `count`, since the polls of
  // the bytes one by one would have taken them. False on Esc.
  bool PollWhileKeys(std::size_t count);
  // Sets Rejected and StopScan: the text is not prose. Returns false, so
  // that a step can end with it.
  bool Refuse();
  // The steps of ReadSentence, each false (or kStopped) when it has ended
  // the scan or refused the text. `read` counts every byte read for the
  // sentence and `c` is the byte read last.
  // Reads into `buffer` up to a terminator, the 252nd byte or the end of the
  // data; Esc, a read error or the end of the data (two Ctrl-Z) end the scan.
  bool ReadPart(Text& buffer, int64_t& read, uint8_t& c);
  // Notes a terminator, adds the part's words to TokensRead, and refuses the
  // text when the data ended before the first terminator of the evaluation
  // or the part averages more than 31 characters a word.
  bool AcceptPart(const Text& buffer, int64_t read, uint8_t c);
  // Reads the part of an overlong sentence beyond its first 252 bytes, bytes
  // as they are: refused after 252 more bytes without a terminator.
  bool ReadOverflow(uint8_t& c);
  // After a "." or "-": the dots and hyphens that follow end the sentence
  // with it, or a single hyphen joins a compound word and the sentence goes on.
  enum class Continuation { kEnded, kCompound, kStopped };
  Continuation ReadContinuation(Text& buffer, int64_t& read, uint8_t& c);
  // Counts a sentence that holds anything, then removes its control
  // characters and its bytes of 128 and above.
  void EndSentence(Text& buffer);
  // Counts the words of `buffer` found in `list`; false when Esc ends it, with
  // nothing added.
  bool CountListWords(const Text& buffer, const std::string_view* list, int list_size,
                      int16_t& list_words, bool& matched);

  SampleCounts& counts_;
  SampleInput input_;
  EscPoll esc_poll_;
  Text buffer_;
};

}  // namespace stylar

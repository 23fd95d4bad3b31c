#pragma once
// Turns the bytes a terminal sends into DOS key bytes: plain bytes as typed
// (Backspace's 127 as 8), extended keys as 0 followed by their PC scan code
// (Ctrl-@ among them, as 3), a character typed in UTF-8 as one key byte, its
// code page 437 code (Cp437KeyOf).
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/key_codes.h"

namespace stylar {

class KeyDecoder {
 public:
  using Sequence = std::pair<std::string, uint8_t>;  // bytes, scan code

  // Knows the common xterm, VT220, rxvt and Linux console forms; `extra`
  // adds the sequences of the terminal's own description, which win.
  explicit KeyDecoder(const std::vector<Sequence>& extra = {});

  // Queues bytes read from the terminal and decodes what is complete.
  void Feed(const std::string& bytes);
  // The input ended or paused (the escape delay ran out): a lone or
  // unfinished escape sequence is taken as Esc followed by its bytes, an
  // unfinished UTF-8 character as its bytes, each the key it stands for.
  void GiveUpWaiting();
  // True while the queued bytes could still be the start of a sequence.
  bool Waiting() const { return start_ < input_.size(); }

  bool HasKey() const { return !keys_.empty(); }
  // The next key byte, with the UTF-8 bytes of the character it was typed as
  // when that was a character of two bytes or more. Only while HasKey().
  KeyByte TakeKey();

 private:
  void Decode(bool give_up);
  // The queued bytes not yet decoded.
  std::string_view Pending() const { return std::string_view(input_).substr(start_); }
  // Length of a complete CSI or SS3 sequence at the start of the input, 0 when
  // incomplete, -1 when the input does not start with one.
  int ControlSequenceLength() const;
  void EmitControlSequence(const std::string& seq);
  void EmitScan(uint8_t scan);
  void EmitByte(uint8_t byte) { keys_.push_back(KeyByte{byte, std::string(), false}); }
  enum class CharacterTaken { kTaken, kWaiting, kNone };
  // Takes a UTF-8 character of two bytes or more from the input's start as
  // one key; kWaiting while a cut one may still be completed, kNone when
  // none starts there (its first byte stays a key of its own).
  CharacterTaken TakeCharacter(bool give_up);

  std::vector<Sequence> table_;
  // The bytes read; those before start_ are decoded, and are dropped only
  // when more come, so that a long read is not moved along for every key.
  std::string input_;
  std::size_t start_ = 0;
  std::deque<KeyByte> keys_;
};

}  // namespace stylar

#pragma once
// Turns the bytes a terminal sends into DOS key bytes: plain bytes as typed
// (Backspace's 127 as 8), extended keys as 0 followed by their PC scan code
// (Ctrl-@ among them, as 3).
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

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
  // unfinished escape sequence is taken as Esc followed by its bytes.
  void GiveUpWaiting();
  // True while the queued bytes could still be the start of a sequence.
  bool Waiting() const { return !input_.empty(); }

  bool HasKey() const { return !keys_.empty(); }
  uint8_t TakeKey();

 private:
  void Decode(bool give_up);
  // Length of a complete CSI or SS3 sequence at the start of the input, 0 when
  // incomplete, -1 when the input does not start with one.
  int ControlSequenceLength() const;
  void EmitControlSequence(const std::string& seq);
  void EmitScan(uint8_t scan);

  std::vector<Sequence> table_;
  std::string input_;
  std::deque<uint8_t> keys_;
};

}  // namespace stylar

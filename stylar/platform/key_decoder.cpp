#include "platform/key_decoder.h"

#include <cstdlib>

namespace stylar {
namespace {

constexpr char kEsc = 27;
// No terminal sends a longer key; a longer run is noise and is dropped.
constexpr std::size_t kLongestSequence = 32;

// Forms that terminals send whatever their description says; the modifier
// forms (ESC [ 1 ; m X and ESC [ n ; m ~) are handled apart.
// clang-format off
const KeyDecoder::Sequence kCommonForms[] = {
    {"\033OP", 59},    {"\033OQ", 60},    {"\033OR", 61},    {"\033OS", 62},
    {"\033[11~", 59},  {"\033[12~", 60},  {"\033[13~", 61},  {"\033[14~", 62},
    {"\033[15~", 63},  {"\033[17~", 64},  {"\033[18~", 65},  {"\033[19~", 66},
    {"\033[20~", 67},  {"\033[21~", 68},  {"\033[23~", 133}, {"\033[24~", 134},
    {"\033[[A", 59},   {"\033[[B", 60},   {"\033[[C", 61},   {"\033[[D", 62},
    {"\033[[E", 63},
    {"\033[A", 72},    {"\033[B", 80},    {"\033[C", 77},    {"\033[D", 75},
    {"\033OA", 72},    {"\033OB", 80},    {"\033OC", 77},    {"\033OD", 75},
    {"\033[H", 71},    {"\033OH", 71},    {"\033[1~", 71},   {"\033[7~", 71},
    {"\033[F", 79},    {"\033OF", 79},    {"\033[4~", 79},   {"\033[8~", 79},
    {"\033[5~", 73},   {"\033[6~", 81},   {"\033[2~", 82},   {"\033[3~", 83},
    {"\033[1;5F", 117}, {"\033[8^", 117}, {"\033[4;5~", 117}, {"\033[4^", 117},
};
// clang-format on

// The scan code of a key given by its final byte (ESC [ 1 ; m X) or its
// number (ESC [ n ; m ~), without modifiers; 0 when unknown.
uint8_t PlainScanForFinal(char final) {
  switch (final) {
    case 'A': return 72;
    case 'B': return 80;
    case 'C': return 77;
    case 'D': return 75;
    case 'H': return 71;
    case 'F': return 79;
    case 'P': return 59;
    case 'Q': return 60;
    case 'R': return 61;
    case 'S': return 62;
    default: return 0;
  }
}

uint8_t PlainScanForNumber(int n) {
  switch (n) {
    case 1:
    case 7: return 71;
    case 2: return 82;
    case 3: return 83;
    case 4:
    case 8: return 79;
    case 5: return 73;
    case 6: return 81;
    case 11: return 59;
    case 12: return 60;
    case 13: return 61;
    case 14: return 62;
    case 15: return 63;
    case 17: return 64;
    case 18: return 65;
    case 19: return 66;
    case 20: return 67;
    case 21: return 68;
    case 23: return 133;
    case 24: return 134;
    default: return 0;
  }
}

}  // namespace

KeyDecoder::KeyDecoder(const std::vector<Sequence>& extra) {
  for (const Sequence& s : extra)
    if (s.first.size() >= 2 && s.first[0] == kEsc) table_.push_back(s);
  for (const Sequence& s : kCommonForms) table_.push_back(s);
}

void KeyDecoder::Feed(const std::string& bytes) {
  input_ += bytes;
  Decode(false);
}

void KeyDecoder::GiveUpWaiting() { Decode(true); }

uint8_t KeyDecoder::TakeKey() {
  uint8_t key = keys_.front();
  keys_.pop_front();
  return key;
}

void KeyDecoder::EmitScan(uint8_t scan) {
  keys_.push_back(0);
  keys_.push_back(scan);
}

int KeyDecoder::ControlSequenceLength() const {
  if (input_.size() < 2 || input_[0] != kEsc) return input_.size() < 2 ? 0 : -1;
  if (input_[1] == 'O') return input_.size() >= 3 ? 3 : 0;
  if (input_[1] != '[') return -1;
  for (std::size_t i = 2; i < input_.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(input_[i]);
    if (c >= 0x40 && c <= 0x7E) {
      // "ESC [ [ X" is the Linux console's F1 to F5: the second "[" is
      // part of the sequence, not its end.
      if (i == 2 && c == '[') continue;
      return static_cast<int>(i + 1);
    }
    if (c < 0x20 || c > 0x7E) return static_cast<int>(i);  // broken off: drop what came
    if (i + 1 >= kLongestSequence) return static_cast<int>(i + 1);
  }
  return 0;
}

void KeyDecoder::EmitControlSequence(const std::string& seq) {
  // Modifier forms: ESC [ 1 ; m X and ESC [ n ; m ~ (rxvt ends with ^ too).
  std::string body = seq.substr(2, seq.size() - 3);
  char final = seq.back();
  std::string::size_type semi = body.find(';');
  if (semi != std::string::npos) {
    int n = std::atoi(body.substr(0, semi).c_str());
    int m = std::atoi(body.substr(semi + 1).c_str());
    uint8_t scan = final == '~' ? PlainScanForNumber(n) : PlainScanForFinal(final);
    if (scan == 79 && m == 5) scan = 117;  // Ctrl-End
    if (scan != 0) EmitScan(scan);
  }
  // Anything else (focus reports, unknown keys) is dropped: it is no key.
}

void KeyDecoder::Decode(bool give_up) {
  while (!input_.empty()) {
    unsigned char first = static_cast<unsigned char>(input_[0]);
    if (first == 0) {
      // Ctrl-@ (Ctrl-Space) is the PC's extended key 3; a bare 0 would
      // turn the next key typed into a scan code.
      EmitScan(3);
      input_.erase(0, 1);
      continue;
    }
    if (first != kEsc) {
      keys_.push_back(first == 127 ? 8 : first);
      input_.erase(0, 1);
      continue;
    }
    // The longest known sequence that the input starts with, or the hint
    // that a longer input could still match one.
    std::size_t best = 0;
    uint8_t best_scan = 0;
    bool could_grow = false;
    for (const Sequence& s : table_) {
      if (input_.compare(0, s.first.size(), s.first) == 0) {
        if (s.first.size() > best) {
          best = s.first.size();
          best_scan = s.second;
        }
      } else if (s.first.size() > input_.size() && s.first.compare(0, input_.size(), input_) == 0) {
        could_grow = true;
      }
    }
    int csi = ControlSequenceLength();
    if (!give_up && (could_grow || csi == 0)) return;  // wait for the rest
    if (best > 0 && (csi <= 0 || static_cast<std::size_t>(csi) <= best)) {
      EmitScan(best_scan);
      input_.erase(0, best);
      continue;
    }
    if (csi > 0) {
      EmitControlSequence(input_.substr(0, csi));
      input_.erase(0, csi);
      continue;
    }
    // A lone Esc, or Esc followed by a plain key.
    keys_.push_back(27);
    input_.erase(0, 1);
  }
}

}  // namespace stylar

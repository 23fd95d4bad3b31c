#include "terminal/key_decoder.h"

#include <cstdlib>
#include <string>

#include "platform/cp437_of.h"
#include "platform/key_codes.h"
#include "platform/utf8_sequence.h"

namespace stylar {
namespace {

// DEL, which most terminals send for Backspace.
constexpr unsigned char kDelByte = 127;
// No terminal sends a longer key; a longer run is noise and is dropped.
constexpr std::size_t kLongestSequence = 32;
// No scan code: the sequence names no key of the PC.
constexpr uint8_t kUnknownKey = 0;

// Forms that terminals send whatever their description says; the numbered
// keys (ESC [ n ~) come from kNumberedKeys and the modifier forms (ESC [ 1 ;
// m X and ESC [ n ; m ~) are handled apart.
// clang-format off
const KeyDecoder::Sequence kCommonForms[] = {
    {"\033OP", kScanF1},       {"\033OQ", kScanF2},       {"\033OR", kScanF3},
    {"\033OS", kScanF4},       {"\033[[A", kScanF1},      {"\033[[B", kScanF2},
    {"\033[[C", kScanF3},      {"\033[[D", kScanF4},      {"\033[[E", kScanF5},
    {"\033[A", kScanUp},       {"\033[B", kScanDown},     {"\033[C", kScanRight},
    {"\033[D", kScanLeft},     {"\033OA", kScanUp},       {"\033OB", kScanDown},
    {"\033OC", kScanRight},    {"\033OD", kScanLeft},     {"\033[H", kScanHome},
    {"\033OH", kScanHome},     {"\033[F", kScanEnd},      {"\033OF", kScanEnd},
    {"\033[1;5F", kScanCtrlEnd}, {"\033[8^", kScanCtrlEnd}, {"\033[4;5~", kScanCtrlEnd},
    {"\033[4^", kScanCtrlEnd},
};
// clang-format on

// The keys that VT220 and xterm send as ESC [ n ~, by their number n, alone
// or with a modifier (ESC [ n ; m ~).
struct NumberedKey {
  int number;
  uint8_t scan;
};
constexpr NumberedKey kNumberedKeys[] = {
    {1, kScanHome}, {7, kScanHome}, {2, kScanIns},  {3, kScanDel},  {4, kScanEnd},
    {8, kScanEnd},  {5, kScanPgUp}, {6, kScanPgDn}, {11, kScanF1},  {12, kScanF2},
    {13, kScanF3},  {14, kScanF4},  {15, kScanF5},  {17, kScanF6},  {18, kScanF7},
    {19, kScanF8},  {20, kScanF9},  {21, kScanF10}, {23, kScanF11}, {24, kScanF12},
};

// The scan code of a key given by its final byte (ESC [ 1 ; m X) or its
// number (ESC [ n ; m ~), without modifiers; kUnknownKey when unknown.
uint8_t PlainScanForFinal(char final) {
  switch (final) {
    case 'A': return kScanUp;
    case 'B': return kScanDown;
    case 'C': return kScanRight;
    case 'D': return kScanLeft;
    case 'H': return kScanHome;
    case 'F': return kScanEnd;
    case 'P': return kScanF1;
    case 'Q': return kScanF2;
    case 'R': return kScanF3;
    case 'S': return kScanF4;
    default: return kUnknownKey;
  }
}

uint8_t PlainScanForNumber(int n) {
  for (const NumberedKey& key : kNumberedKeys) {
    if (key.number == n) return key.scan;
  }
  return kUnknownKey;
}

}  // namespace

KeyDecoder::KeyDecoder(const std::vector<Sequence>& extra) {
  for (const Sequence& s : extra)
    if (s.first.size() >= 2 && s.first[0] == kKeyEsc) table_.push_back(s);
  for (const Sequence& s : kCommonForms) table_.push_back(s);
  for (const NumberedKey& key : kNumberedKeys) {
    table_.push_back({"\033[" + std::to_string(key.number) + "~", key.scan});
  }
}

void KeyDecoder::Feed(const std::string& bytes) {
  input_.erase(0, start_);
  start_ = 0;
  input_ += bytes;
  Decode(false);
}

void KeyDecoder::GiveUpWaiting() { Decode(true); }

KeyByte KeyDecoder::TakeKey() {
  KeyByte key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

void KeyDecoder::EmitScan(uint8_t scan) {
  EmitByte(kExtendedKey);
  EmitByte(scan);
}

KeyDecoder::CharacterTaken KeyDecoder::TakeCharacter(bool give_up) {
  const std::string_view pending = Pending();
  const Utf8Sequence sequence =
      ReadUtf8Sequence(reinterpret_cast<const uint8_t*>(pending.data()), pending.size());
  if (sequence.form == Utf8Form::kCut && !give_up) return CharacterTaken::kWaiting;
  if (sequence.form != Utf8Form::kValid) return CharacterTaken::kNone;
  keys_.push_back(
      KeyByte{Cp437KeyOf(sequence.code), std::string(pending.substr(0, sequence.length)), false});
  start_ += sequence.length;
  return CharacterTaken::kTaken;
}

int KeyDecoder::ControlSequenceLength() const {
  const std::string_view input = Pending();
  if (input.size() < 2 || input[0] != kKeyEsc) return input.size() < 2 ? 0 : -1;
  if (input[1] == 'O') return input.size() >= 3 ? 3 : 0;
  if (input[1] != '[') return -1;
  for (std::size_t i = 2; i < input.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(input[i]);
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
    if (scan == kScanEnd && m == 5) scan = kScanCtrlEnd;
    if (scan != kUnknownKey) EmitScan(scan);
  }
  // Anything else (focus reports, unknown keys) is dropped: it is no key.
}

void KeyDecoder::Decode(bool give_up) {
  for (std::string_view input; !(input = Pending()).empty();) {
    unsigned char first = static_cast<unsigned char>(input[0]);
    if (first == kExtendedKey) {
      // Ctrl-@ (Ctrl-Space) is the PC's extended key 3; a bare 0 would
      // turn the next key typed into a scan code.
      EmitScan(kScanCtrlAt);
      start_ += 1;
      continue;
    }
    if (first >= 0x80) {
      // A character's continuation bytes may still be on their way, as the
      // rest of an escape sequence may.
      const CharacterTaken taken = TakeCharacter(give_up);
      if (taken == CharacterTaken::kWaiting) return;
      if (taken == CharacterTaken::kTaken) continue;
    }
    if (first != kKeyEsc) {
      EmitByte(first == kDelByte ? kKeyBackspace : first);
      start_ += 1;
      continue;
    }
    // The longest known sequence that the input starts with, or the hint
    // that a longer input could still match one.
    std::size_t best = 0;
    uint8_t best_scan = 0;
    bool could_grow = false;
    for (const Sequence& s : table_) {
      if (input.starts_with(s.first)) {
        if (s.first.size() > best) {
          best = s.first.size();
          best_scan = s.second;
        }
      } else if (s.first.size() > input.size() && s.first.starts_with(input)) {
        could_grow = true;
      }
    }
    int csi = ControlSequenceLength();
    if (!give_up && (could_grow || csi == 0)) return;  // wait for the rest
    if (best > 0 && (csi <= 0 || static_cast<std::size_t>(csi) <= best)) {
      EmitScan(best_scan);
      start_ += best;
      continue;
    }
    if (csi > 0) {
      EmitControlSequence(std::string(input.substr(0, csi)));
      start_ += csi;
      continue;
    }
    // A lone Esc, or Esc followed by a plain key.
    EmitByte(kKeyEsc);
    start_ += 1;
  }
}

}  // namespace stylar

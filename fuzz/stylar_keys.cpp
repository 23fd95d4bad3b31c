// Stylar's key decoder: the bytes a terminal sends, split into reads of the
// sizes the input gives, decode to the same keys as when they come in one
// read; every key is a DOS key value (a plain byte other than 0 and DEL, or
// 0 and a scan code of the PC's keyboard); bytes that are no escape sequence
// pass as typed; and after the escape delay nothing is left waiting.
//
// Input: one byte N (low 4 bits), N read sizes, then the bytes the terminal
// sent. The sizes repeat until the bytes are used up; a size of 0 is a read
// that brought nothing. Bit 4 of the first byte adds sequences of the
// terminal's own description.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "platform/key_decoder.h"

namespace {

void Check(bool promise) {
  if (!promise) std::abort();
}

// What a terminal's description may add: forms of its own, some of them
// longer forms of the common ones.
const std::vector<stylar::KeyDecoder::Sequence> kDescribed = {
    {"\033[11~", stylar::kScanF1},
    {"\033[1;5F", stylar::kScanCtrlEnd},
    {"\033[[A", stylar::kScanF1},
    {"\033OP", stylar::kScanF1},
    {"\033[G", stylar::kScanDel},
    {"\033[2;5~", stylar::kScanIns},
    {"\033[Z", stylar::kScanF12},
    {"\033O", stylar::kScanF2},
};

bool IsScanCode(uint8_t scan) {
  using namespace stylar;
  switch (scan) {
    case kScanCtrlAt:
    case kScanF1:
    case kScanF2:
    case kScanF3:
    case kScanF4:
    case kScanF5:
    case kScanF6:
    case kScanF7:
    case kScanF8:
    case kScanF9:
    case kScanF10:
    case kScanHome:
    case kScanUp:
    case kScanPgUp:
    case kScanLeft:
    case kScanRight:
    case kScanEnd:
    case kScanDown:
    case kScanPgDn:
    case kScanIns:
    case kScanDel:
    case kScanCtrlEnd:
    case kScanF11:
    case kScanF12: return true;
    default: return false;
  }
}

std::string TakeAll(stylar::KeyDecoder& decoder) {
  std::string keys;
  while (decoder.HasKey()) keys.push_back(static_cast<char>(decoder.TakeKey()));
  return keys;
}

// Feeds `bytes` in reads of `sizes` (repeated), then gives up waiting as the
// escape delay does; returns the keys in order.
std::string Decode(const std::string& bytes, const std::vector<size_t>& sizes, bool described) {
  stylar::KeyDecoder decoder(described ? kDescribed : std::vector<stylar::KeyDecoder::Sequence>{});
  std::string keys;
  size_t at = 0, turn = 0, empty_reads = 0;
  while (at < bytes.size()) {
    size_t size = sizes.empty() ? bytes.size() : sizes[turn++ % sizes.size()];
    // Reads that bring nothing cannot go on for ever: all sizes may be 0.
    if (size == 0 && ++empty_reads > sizes.size()) size = 1;
    if (size > 0) empty_reads = 0;
    const std::string read = bytes.substr(at, size);
    at += read.size();
    decoder.Feed(read);
    keys += TakeAll(decoder);
  }
  decoder.GiveUpWaiting();
  Check(!decoder.Waiting());
  return keys + TakeAll(decoder);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t count = data[0] & 0x0F;
  const bool described = (data[0] & 0x10) != 0;
  if (size < 1 + count) return 0;
  std::vector<size_t> sizes(data + 1, data + 1 + count);
  for (size_t& s : sizes) s %= 40;
  const std::string bytes(reinterpret_cast<const char*>(data + 1 + count), size - 1 - count);

  const std::string whole = Decode(bytes, {}, described);
  Check(Decode(bytes, sizes, described) == whole);
  Check(Decode(bytes, {1}, described) == whole);

  for (size_t i = 0; i < whole.size(); ++i) {
    const uint8_t key = static_cast<uint8_t>(whole[i]);
    Check(key != 127);
    if (key == stylar::kExtendedKey) {
      Check(i + 1 < whole.size() && IsScanCode(static_cast<uint8_t>(whole[i + 1])));
      ++i;
    }
  }
  if (bytes.find('\033') == std::string::npos) {
    // No escape sequence: each byte is its key (DEL is Backspace, NUL Ctrl-@).
    std::string typed;
    for (const char c : bytes) {
      if (c == '\0') {
        typed += std::string(1, '\0') + static_cast<char>(stylar::kScanCtrlAt);
      } else {
        typed += c == '\x7f' ? static_cast<char>(stylar::kKeyBackspace) : c;
      }
    }
    Check(whole == typed);
  }
  return 0;
}

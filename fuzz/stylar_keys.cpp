// Stylar's key decoder: the bytes a terminal sends, split into reads of the
// sizes the input gives, decode to the same keys as when they come in one
// read; every key is a DOS key value (a plain byte other than 0 and DEL, or
// 0 and a scan code of the PC's keyboard, or a character typed in UTF-8 as
// one key, its code page 437 code); bytes without an escape sequence pass
// as typed, each whole UTF-8 character as one key with its own bytes; and
// after the escape delay nothing is left waiting.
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

#include "platform/cp437_of.h"
#include "platform/key_codes.h"
#include "terminal/key_decoder.h"
#include "utf8_reading.h"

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

struct Key {
  uint8_t byte;
  std::string typed;  // the UTF-8 character it was typed as, if any
  bool operator==(const Key&) const = default;
};

void TakeAll(stylar::KeyDecoder& decoder, std::vector<Key>& keys) {
  while (decoder.HasKey()) {
    stylar::KeyByte key = decoder.TakeKey();
    keys.push_back({key.byte, std::move(key.typed)});
  }
}

// Feeds `bytes` in reads of `sizes` (repeated), then gives up waiting as the
// escape delay does; returns the keys in order.
std::vector<Key> Decode(const std::string& bytes, const std::vector<size_t>& sizes,
                        bool described) {
  stylar::KeyDecoder decoder(described ? kDescribed : std::vector<stylar::KeyDecoder::Sequence>{});
  std::vector<Key> keys;
  size_t at = 0, turn = 0, empty_reads = 0;
  while (at < bytes.size()) {
    size_t size = sizes.empty() ? bytes.size() : sizes[turn++ % sizes.size()];
    // Reads that bring nothing cannot go on for ever: all sizes may be 0.
    if (size == 0 && ++empty_reads > sizes.size()) size = 1;
    if (size > 0) empty_reads = 0;
    const std::string read = bytes.substr(at, size);
    at += read.size();
    decoder.Feed(read);
    TakeAll(decoder, keys);
  }
  decoder.GiveUpWaiting();
  Check(!decoder.Waiting());
  TakeAll(decoder, keys);
  return keys;
}

// The keys of bytes without an escape sequence: each byte its own key (DEL
// is Backspace, NUL Ctrl-@), but a whole UTF-8 character of two bytes or
// more, which is one.
std::vector<Key> TypedKeys(const std::string& bytes) {
  std::vector<Key> keys;
  for (size_t at = 0; at < bytes.size();) {
    int length;
    char32_t code;
    const uint8_t byte = bytes[at];
    if (utf8_reading::SequenceAt(bytes, at, bytes.size(), length, code) ==
            utf8_reading::Form::kWhole &&
        length > 1) {
      keys.push_back({stylar::Cp437KeyOf(code), bytes.substr(at, length)});
      at += length;
      continue;
    }
    if (byte == 0) {
      keys.push_back({stylar::kExtendedKey, ""});
      keys.push_back({stylar::kScanCtrlAt, ""});
    } else {
      keys.push_back({byte == 0x7f ? stylar::kKeyBackspace : byte, ""});
    }
    ++at;
  }
  return keys;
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

  const std::vector<Key> whole = Decode(bytes, {}, described);
  Check(Decode(bytes, sizes, described) == whole);
  Check(Decode(bytes, {1}, described) == whole);

  for (size_t i = 0; i < whole.size(); ++i) {
    const Key& key = whole[i];
    if (!key.typed.empty()) {
      // The house glyph of 7Fh is typed as 7Fh, as Alt and 127 typed it.
      Check(key.byte >= 0x20 && key.typed.size() >= 2);
      continue;
    }
    Check(key.byte != 127);
    if (key.byte == stylar::kExtendedKey) {
      Check(i + 1 < whole.size() && whole[i + 1].typed.empty() && IsScanCode(whole[i + 1].byte));
      ++i;
    }
  }
  if (bytes.find('\033') == std::string::npos) Check(whole == TypedKeys(bytes));
  return 0;
}

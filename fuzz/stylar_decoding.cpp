// Stylar's decoding layer on random bytes, read three ways: as a document
// (in raw reads of sizes the input picks, with a run of ASCII put in on
// request so that the end of the first 64 KiB falls among the input's
// bytes, and a read that fails on request), as a path, and as keys typed
// (split into reads the input picks). Checked against a reading of the
// rules of its own: a document without a byte of 80h or more, or one that
// is not UTF-8 by the rule, comes out unchanged; a UTF-8 one comes out
// character by character as the mapping gives, the mapping never giving a
// control code or FFh for a character beyond ASCII and giving back every
// printed character of code page 437; the decoding is the same whatever
// the raw reads' sizes; a failed raw read ends the document where it
// failed, and is told once, after its characters; a path's characters
// keep all its bytes, and so does the directory field built from them; the
// keys are the same however the bytes come, each UTF-8 character one key
// with its own bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/cp437_of.h"
#include "platform/document_decoder.h"
#include "platform/dos_codes.h"
#include "platform/drawn_name.h"
#include "shell/edit_text.h"
#include "terminal/key_decoder.h"
#include "utf8_reading.h"

namespace {

void Check(bool promise) {
  if (!promise) std::abort();
}

using utf8_reading::Form;
using utf8_reading::SequenceAt;

// The first byte from `at` on of the first `end` that is 80h or more, or
// `end`: eight bytes at a time, as long runs of ASCII are common here.
size_t SkipAscii(const std::string& s, size_t at, size_t end) {
  for (uint64_t word; at + 8 <= end; at += 8) {
    std::memcpy(&word, s.data() + at, 8);
    if (word & 0x8080808080808080u) break;
  }
  while (at < end && static_cast<uint8_t>(s[at]) < 0x80) ++at;
  return at;
}

bool IsUtf8Document(const std::string& s) {
  const size_t window = std::min(s.size(), stylar::kLookAheadBytes);
  const bool full = s.size() >= stylar::kLookAheadBytes;
  bool seen = false;
  for (size_t i = 0; (i = SkipAscii(s, i, window)) < window;) {
    int length;
    char32_t code;
    const Form form = SequenceAt(s, i, window, length, code);
    if (form == Form::kCut) return full;
    if (form == Form::kStray) return false;
    seen = seen || length > 1;
    i += length;
  }
  return seen;
}

// The mapping of one character beyond ASCII, checked for what it may give.
std::string Mapped(char32_t code) {
  const std::string text = stylar::Cp437TextOf(code);
  Check(text.size() <= 3);
  for (unsigned char c : text) Check(c >= 0x20 && c != 0xFF);
  if (text.size() == 1 && static_cast<uint8_t>(text[0]) >= 0x80 &&
      static_cast<uint8_t>(text[0]) != stylar::kNoCp437Character) {
    Check(stylar::Cp437ToUnicode(static_cast<uint8_t>(text[0])) == code);
  }
  // Below 80h only the typewriter's marks, and the house glyph of 7Fh.
  if (text == "\x7F") {
    Check(code == stylar::Cp437ToUnicode(0x7F));
  } else if (!text.empty() && static_cast<uint8_t>(text[0]) < 0x80) {
    Check(text.find_first_not_of("'\"-. ") == std::string::npos);
  }
  return text;
}

std::string ExpectedDocument(const std::string& s) {
  if (!IsUtf8Document(s)) return s;
  std::string out;
  for (size_t i = 0; i < s.size();) {
    const size_t high = SkipAscii(s, i, s.size());
    out.append(s, i, high - i);
    if ((i = high) == s.size()) break;
    int length;
    char32_t code;
    if (SequenceAt(s, i, s.size(), length, code) == Form::kWhole) {
      out += Mapped(code);
      i += length;
    } else {
      out += s[i++];
    }
  }
  return out;
}

// Read sizes from the input, in turn, 1 to 64 bytes, or the whole request.
class Splits {
 public:
  Splits(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  size_t Next(size_t asked) {
    if (size_ == 0) return asked;
    const uint8_t b = data_[at_++ % size_];
    return b >= 0xC0 ? asked : std::min<size_t>(asked, 1 + b % 64);
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

constexpr int kReadFailure = stylar::kDosDiskReadError;

// The document as decoded, its raw reads failing from byte `fail_from` on
// (one that would pass it stops there): the characters before the failure,
// then the failure, once they are read.
std::string DecodeDocument(const std::string& s, Splits splits, size_t fail_from) {
  size_t given = 0;
  stylar::DocumentDecoder decoder;
  decoder.Start([&](uint8_t* buffer, int size, int& count) {
    count = 0;
    if (given >= fail_from) return kReadFailure;
    const size_t n =
        std::min({splits.Next(static_cast<size_t>(size)), s.size() - given, fail_from - given});
    std::memcpy(buffer, s.data() + given, n);
    given += n;
    count = static_cast<int>(n);
    return static_cast<int>(stylar::kDosOk);
  });
  std::string out;
  out.reserve(s.size());
  for (int c; (c = decoder.Peek()) >= 0; decoder.Next()) {
    Check(decoder.TakeFailure() == stylar::kDosOk);  // not before its place
    out.push_back(static_cast<char>(c));
  }
  Check(decoder.TakeFailure() == (fail_from <= s.size() ? kReadFailure : stylar::kDosOk));
  Check(decoder.TakeFailure() == stylar::kDosOk);  // taken once
  return out;
}

// The document is read once, in the input's read sizes (whole ones among
// them), against the expected reading. A read that fails reads as the end
// of the document there.
void CheckDocument(const std::string& s, const uint8_t* data, size_t size, size_t fail_from) {
  const std::string expected = ExpectedDocument(s.substr(0, std::min(fail_from, s.size())));
  Check(DecodeDocument(s, Splits(data, size), fail_from) == expected);
  bool high = false;
  for (unsigned char c : s) high = high || c >= 0x80;
  if (!high && fail_from >= s.size()) Check(expected == s);
}

bool IsUtf8Name(const std::string& s, size_t begin, size_t end) {
  bool multibyte = false;
  for (size_t i = begin; i < end;) {
    int length;
    char32_t code;
    if (SequenceAt(s, i, end, length, code) != Form::kWhole) return false;
    multibyte = multibyte || length > 1;
    i += length;
  }
  return multibyte;
}

void CheckPath(const std::string& path) {
  std::string drawn;
  for (size_t begin = 0; begin <= path.size();) {
    size_t end = std::min(path.find('/', begin), path.size());
    const bool utf8 = IsUtf8Name(path, begin, end);
    for (size_t i = begin; i < end;) {
      int length;
      char32_t code;
      SequenceAt(path, i, end, length, code);
      if (utf8 && length > 1) {
        drawn += Mapped(code);
        i += length;
      } else {
        drawn += path[i++];
      }
    }
    if (end < path.size()) drawn += '/';
    begin = end + 1;
  }
  Check(stylar::DrawnName(path) == drawn);

  std::string bytes, shown;
  for (const stylar::DrawnCharacter& c : stylar::DrawnCharacters(path)) {
    bytes += c.bytes;
    shown += c.shown;
  }
  Check(bytes == path);
  Check(shown == drawn);

  const stylar::EditText field = stylar::PathEditText(path);
  Check(field.shown == drawn);
  Check(field.bytes.size() == field.shown.size());
  if (!field.shown.empty()) Check(stylar::EditedBytes(field) == path);
}

struct TypedKey {
  uint8_t byte;
  std::string typed;
  bool operator==(const TypedKey&) const = default;
};

std::vector<TypedKey> TypeKeys(const std::string& s, Splits splits, bool split) {
  stylar::KeyDecoder decoder;
  std::vector<TypedKey> keys;
  auto take = [&] {
    while (decoder.HasKey()) {
      stylar::KeyByte key = decoder.TakeKey();
      keys.push_back({key.byte, std::move(key.typed)});
    }
  };
  for (size_t at = 0; at < s.size();) {
    const size_t n = split ? std::min(splits.Next(s.size() - at), s.size() - at) : s.size();
    decoder.Feed(s.substr(at, n));
    take();
    at += n;
  }
  decoder.GiveUpWaiting();
  take();
  Check(!decoder.Waiting());
  return keys;
}

void CheckKeys(const std::string& s, const uint8_t* data, size_t size) {
  const std::vector<TypedKey> whole = TypeKeys(s, Splits(nullptr, 0), false);
  Check(TypeKeys(s, Splits(data, size), true) == whole);
  for (const TypedKey& key : whole) {
    if (key.typed.empty()) continue;
    int length;
    char32_t code;
    Check(SequenceAt(key.typed, 0, key.typed.size(), length, code) == Form::kWhole);
    Check(length > 1 && static_cast<size_t>(length) == key.typed.size());
    Check(key.byte == stylar::Cp437KeyOf(code));
    Check(key.byte >= 0x20);
  }
}

}  // namespace

// The first byte: from F0h up, a run of ASCII, 64 KiB less 0 to 3 bytes
// (bits 2 and 3), after the first 0 to 3 bytes of the document (bits 0 and
// 1), so that the end of the first 64 KiB falls among the input's bytes;
// a sixteenth of the runs only, as reading 64 KiB is most of a run's work.
// From E0h to EFh, the raw reads fail from byte 8 x (its low four bits) of
// the document on.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint8_t control = data[0];
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  std::string document = bytes;
  if (control >= 0xF0) {
    const size_t at = std::min<size_t>(control & 3, document.size());
    document.insert(at, std::string(stylar::kLookAheadBytes - (control >> 2 & 3), 'a'));
  }
  const size_t fail_from = (control & 0xF0) == 0xE0 ? 8u * (control & 15) : SIZE_MAX;
  CheckDocument(document, data, size, fail_from);
  CheckPath(bytes);
  CheckKeys(bytes, data, size);
  return 0;
}

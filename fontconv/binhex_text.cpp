#include "binhex_text.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "reason_numbers.h"

namespace fontconv {
namespace {

constexpr std::uint8_t kBlank = 0x40;  // line ends, spaces and tabs: passed over
constexpr std::uint8_t kColon = 0x41;
constexpr std::uint8_t kInvalid = 0xFF;
constexpr std::uint8_t kRunMarker = 0x90;

// Each character's 6-bit value, or one of the marks above; every mark has a
// bit of 0xC0 set, so one test tells a group of four values from the rest.
constexpr std::array<std::uint8_t, 256> kCodes = [] {
  std::array<std::uint8_t, 256> codes{};
  for (auto& code : codes) code = kInvalid;
  constexpr char kAlphabet[] = "!\"#$%&'()*+,-012345689@ABCDEFGHIJKLMNPQRSTUVXYZ[`abcdefhijklmpqr";
  for (int i = 0; i < 64; ++i) codes[static_cast<unsigned char>(kAlphabet[i])] = i;
  for (char blank : {'\r', '\n', ' ', '\t'}) codes[static_cast<unsigned char>(blank)] = kBlank;
  codes[':'] = kColon;
  return codes;
}();

bool IsBlank(int c) { return c == '\r' || c == '\n' || c == ' ' || c == '\t'; }

}  // namespace

bool StartsLikeBinHex(const std::uint8_t* prefix, std::size_t size) {
  std::size_t at = 0;
  while (at < size && IsBlank(prefix[at])) ++at;
  return size > 0 && (at == size || prefix[at] == '(' || prefix[at] == ':');
}

bool BinHexText::RefillText() {
  text_at_ = 0;
  text_end_ = file_.Read(text_.data(), text_.size());
  return text_end_ > 0;
}

int BinHexText::NextCharacter() {
  if (text_at_ == text_end_ && !RefillText()) return -1;
  return text_[text_at_++];
}

int BinHexText::NextNonBlank() {
  int c;
  do {
    c = NextCharacter();
  } while (IsBlank(c));
  return c;
}

bool BinHexText::Start(std::string& reason) {
  text_at_ = text_end_ = coded_at_ = coded_end_ = 0;
  bits_ = 0;
  bit_count_ = 0;
  data_ended_ = false;
  last_byte_ = -1;
  run_left_ = 0;
  marker_seen_ = false;
  end_ = End::kEndOfFile;

  int c = NextNonBlank();
  if (c == '(') {
    for (const char expected : std::string_view("This file must be converted with BinHex")) {
      if (NextCharacter() != expected) {
        reason =
            "the first line of the BinHex text is not \"(This file must be converted with "
            "BinHex 4.0)\"";
        return false;
      }
    }
    do {
      c = NextCharacter();
    } while (c != -1 && c != '\r' && c != '\n');
    c = NextNonBlank();
  }
  if (c == ':') return true;
  reason = "no colon opens the BinHex data";
  return false;
}

void BinHexText::EndData(End end) {
  data_ended_ = true;
  end_ = end;
  // The text not yet decoded lies in the buffer, behind the character
  // that ended the data.
  end_at_ = file_.Offset() - (text_end_ - text_at_);
  if (end_at_ > 0 && (end == End::kColon || end == End::kBadCharacter)) --end_at_;
}

std::string BinHexText::Ending() const {
  switch (end_) {
    case End::kColon: return "at its closing colon";
    case End::kEndOfFile: return "at the end of the file";
    case End::kBadCharacter:
      return "at a character outside the BinHex alphabet (byte " + Grouped(end_at_) + ")";
    case End::kBadRun: return "at a run-length code with no byte before it";
  }
  return "";
}

void BinHexText::Fail() {
  EndData(End::kBadRun);
  coded_at_ = coded_end_ = 0;
  run_left_ = 0;
}

void BinHexText::Decode() {
  coded_at_ = coded_end_ = 0;
  while (!data_ended_ && coded_end_ + 3 <= coded_.size()) {
    if (text_at_ == text_end_ && !RefillText()) {
      EndData(End::kEndOfFile);
      break;
    }
    // Whole groups of four characters make three bytes; lines of the usual
    // 64 characters go this way up to their line end, once the groups are
    // in step with the bytes (no bits left over).
    if (bit_count_ == 0) {
      const std::uint8_t* text = text_.data() + text_at_;
      std::uint8_t* out = coded_.data() + coded_end_;
      const std::size_t groups =
          std::min((text_end_ - text_at_) / 4, (coded_.size() - coded_end_) / 3);
      std::size_t group = 0;
      for (; group < groups; ++group, text += 4, out += 3) {
        const unsigned a = kCodes[text[0]], b = kCodes[text[1]], c = kCodes[text[2]],
                       d = kCodes[text[3]];
        if ((a | b | c | d) & 0xC0) break;
        const unsigned value = a << 18 | b << 12 | c << 6 | d;
        out[0] = static_cast<std::uint8_t>(value >> 16);
        out[1] = static_cast<std::uint8_t>(value >> 8);
        out[2] = static_cast<std::uint8_t>(value);
      }
      text_at_ += 4 * group;
      coded_end_ += 3 * group;
    }
    if (coded_end_ + 3 > coded_.size() || text_at_ == text_end_) continue;

    // One character: a line end, the closing colon, a fault, or part of a
    // group that a line end or the buffer's end cuts out of step.
    const std::uint8_t character = text_[text_at_++];
    const std::uint8_t code = kCodes[character];
    if (code < 64) {
      bits_ = bits_ << 6 | code;
      bit_count_ += 6;
      if (bit_count_ >= 8) {
        bit_count_ -= 8;
        coded_[coded_end_++] = static_cast<std::uint8_t>(bits_ >> bit_count_);
        bits_ &= (1u << bit_count_) - 1;
      }
    } else if (code != kBlank) {
      // The closing colon ends the data, and so does a character outside
      // the alphabet; what was decoded before it is still read.
      EndData(character == ':' ? End::kColon : End::kBadCharacter);
    }
  }
}

std::size_t BinHexText::Read(std::uint8_t* buffer, std::size_t size) {
  std::size_t produced = 0;
  while (produced < size) {
    if (run_left_ > 0) {
      const std::size_t n = run_left_ < size - produced ? run_left_ : size - produced;
      std::memset(buffer + produced, last_byte_, n);
      produced += n;
      run_left_ -= static_cast<unsigned>(n);
      continue;
    }
    if (coded_at_ == coded_end_) {
      if (data_ended_) break;
      Decode();
      continue;
    }
    if (marker_seen_) {
      // 0x90 n repeats the byte before it to n copies in all; 0x90 0 is
      // 0x90 itself.
      marker_seen_ = false;
      const std::uint8_t count = coded_[coded_at_++];
      if (count == 0) {
        buffer[produced++] = kRunMarker;
        last_byte_ = kRunMarker;
      } else if (last_byte_ < 0) {
        Fail();
      } else {
        run_left_ = count - 1u;
      }
      continue;
    }
    const std::uint8_t* from = coded_.data() + coded_at_;
    const std::size_t span =
        coded_end_ - coded_at_ < size - produced ? coded_end_ - coded_at_ : size - produced;
    const auto* marker = static_cast<const std::uint8_t*>(std::memchr(from, kRunMarker, span));
    const std::size_t literal = marker != nullptr ? static_cast<std::size_t>(marker - from) : span;
    std::memcpy(buffer + produced, from, literal);
    produced += literal;
    coded_at_ += literal;
    if (literal > 0) last_byte_ = buffer[produced - 1];
    if (marker != nullptr) {
      ++coded_at_;
      marker_seen_ = true;
    }
  }
  return produced;
}

}  // namespace fontconv

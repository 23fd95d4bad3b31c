#include "platform/document_decoder.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/cp437_of.h"
#include "platform/dos_codes.h"
#include "platform/utf8_sequence.h"

namespace stylar {
namespace {

// Raw bytes asked for by the first read; each read after it asks for twice
// as many, up to kLargestRead, so that a long scan reads in large blocks.
constexpr std::size_t kFirstRead = 4096;
constexpr std::size_t kLargestRead = 128 * 1024;
// The longest UTF-8 sequence, and the most characters one becomes ("...").
constexpr std::size_t kLongestSequence = 4;
constexpr std::size_t kLongestText = 3;
// Characters of a UTF-8 block.
constexpr std::size_t kDecodedBlock = 32 * 1024;

// How many of the `size` bytes at `bytes` come before the first of 80h or
// more, looked at a word at a time.
std::size_t AsciiPrefix(const uint8_t* bytes, std::size_t size) {
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    if ((word & 0x8080808080808080u) != 0) break;
  }
  while (i < size && bytes[i] < 0x80) ++i;
  return i;
}

}  // namespace

void DocumentDecoder::Start(RawRead read) {
  read_ = std::move(read);
  pos_ = len_ = 0;
  buffer_offset_ = 0;
  raw_ended_ = false;
  failure_ = kDosOk;
  reached_end_ = false;
  reading_ = Reading::kUndecided;
  read_size_ = kFirstRead;
  peek_ = peek_end_ = nullptr;
}

void DocumentDecoder::Stop() {
  Start(nullptr);
  raw_ended_ = reached_end_ = true;
}

bool DocumentDecoder::Fill(std::size_t wanted) {
  if (len_ - pos_ >= wanted) return true;
  const std::size_t room = std::max(wanted, read_size_);
  if (buffer_.size() - pos_ < room) {
    // The bytes not yet taken move to the front, to make room after them;
    // the buffer grows to the look-ahead's size only when that is due.
    if (len_ > pos_) std::memmove(buffer_.data(), buffer_.data() + pos_, len_ - pos_);
    buffer_offset_ += pos_;
    len_ -= pos_;
    pos_ = 0;
    if (buffer_.size() < room) buffer_.resize(room);
  } else if (pos_ == len_) {
    // Nothing is left to keep: the next read goes to the front.
    buffer_offset_ += pos_;
    pos_ = len_ = 0;
  }
  while (len_ - pos_ < wanted && !raw_ended_) {
    const std::size_t size =
        std::min(buffer_.size() - len_, std::max(wanted - (len_ - pos_), read_size_));
    int count = 0;
    const int code = read_(buffer_.data() + len_, static_cast<int>(size), count);
    read_size_ = std::min(read_size_ * 2, kLargestRead);
    if (code != kDosOk) {
      // Held back until the bytes before the failure have been read.
      failure_ = code;
      raw_ended_ = true;
    } else if (count <= 0) {
      raw_ended_ = true;
    } else {
      len_ += std::min(static_cast<std::size_t>(count), size);
    }
  }
  return len_ - pos_ >= wanted;
}

DocumentDecoder::Reading DocumentDecoder::Decide() {
  const std::size_t window = kLookAheadBytes - static_cast<std::size_t>(buffer_offset_ + pos_);
  const bool whole_window = Fill(window);
  const std::size_t end = pos_ + std::min(window, len_ - pos_);
  for (std::size_t i = pos_; i < end;) {
    if (buffer_[i] < 0x80) {
      ++i;
      continue;
    }
    const Utf8Sequence sequence = ReadUtf8Sequence(&buffer_[i], end - i);
    // Cut by the end of the 64 KiB, not by the end of the document: it
    // counts as valid, and nothing of the window follows it.
    if (sequence.form == Utf8Form::kCut && whole_window) break;
    if (sequence.form != Utf8Form::kValid) return Reading::kCp437;
    i += sequence.length;
  }
  // The byte that called for the choice began a sequence, so one was seen.
  return Reading::kUtf8;
}

void DocumentDecoder::DecodeBlock() {
  if (out_.size() < kDecodedBlock) out_.resize(kDecodedBlock);
  if (keep_origins_ && out_origins_.size() < kDecodedBlock) out_origins_.resize(kDecodedBlock);
  std::size_t out_len = 0;
  // The origin of each character added since `from`: the byte it came from.
  const auto note_origins = [this, &out_len](std::size_t from, uint64_t origin, bool stepping) {
    for (std::size_t i = from; i < out_len; ++i) out_origins_[i] = stepping ? origin++ : origin;
  };
  while (out_len + kLongestText <= out_.size() && pos_ < len_) {
    const uint8_t byte = buffer_[pos_];
    const uint64_t origin = buffer_offset_ + pos_;
    const std::size_t from = out_len;
    if (byte < 0x80) {
      const std::size_t run =
          AsciiPrefix(&buffer_[pos_], std::min(len_ - pos_, out_.size() - out_len));
      std::memcpy(&out_[out_len], &buffer_[pos_], run);
      out_len += run;
      pos_ += run;
      if (keep_origins_) note_origins(from, origin, true);
      continue;
    }
    if (len_ - pos_ < kLongestSequence && !raw_ended_) {
      // The sequence may go on in the next read: the characters decoded so
      // far are handed out first, then the next call reads on.
      if (out_len > 0) break;
      Fill(kLongestSequence);
    }
    const Utf8Sequence sequence = ReadUtf8Sequence(&buffer_[pos_], len_ - pos_);
    if (sequence.form != Utf8Form::kValid) {
      out_[out_len++] = byte;  // a stray byte, as code page 437
      ++pos_;
    } else {
      pos_ += sequence.length;
      // A zero-width character becomes nothing.
      for (char c : Cp437TextOf(sequence.code)) out_[out_len++] = static_cast<uint8_t>(c);
    }
    // The filling above may have moved the bytes, never their offsets.
    if (keep_origins_) note_origins(from, origin, false);
  }
  peek_ = block_start_ = out_.data();
  peek_end_ = peek_ + out_len;
  block_origins_ = {keep_origins_ ? out_origins_.data() : nullptr, 0};
}

bool DocumentDecoder::NextBlock(const uint8_t*& begin, const uint8_t*& end) {
  while (peek_ == peek_end_) {
    if (reached_end_) return false;
    if (pos_ == len_ && !Fill(1)) {
      reached_end_ = true;
      return false;
    }
    if (reading_ == Reading::kUtf8) {
      DecodeBlock();
      continue;
    }
    // Before the first byte of 80h or more, and in code page 437, the bytes
    // are the characters.
    std::size_t taken = len_ - pos_;
    if (reading_ == Reading::kUndecided) {
      // After 64 KiB of ASCII, a high byte can only make it code page 437.
      if (buffer_offset_ + pos_ >= kLookAheadBytes) {
        reading_ = Reading::kCp437;
        continue;
      }
      taken = AsciiPrefix(&buffer_[pos_], taken);
      if (taken == 0) {
        reading_ = Decide();
        continue;
      }
    }
    peek_ = block_start_ = &buffer_[pos_];
    peek_end_ = peek_ + taken;
    block_origins_ = {nullptr, buffer_offset_ + pos_};
    pos_ += taken;
  }
  begin = peek_;
  end = peek_end_;
  // Peek and Next may have taken the block's first characters already.
  taken_origins_ = block_origins_.From(static_cast<std::size_t>(peek_ - block_start_));
  peek_ = peek_end_ = nullptr;
  return true;
}

int DocumentDecoder::Peek() {
  if (peek_ == peek_end_) {
    const uint8_t* begin;
    const uint8_t* end;
    if (!NextBlock(begin, end)) return -1;
    peek_ = begin;
    peek_end_ = end;
  }
  return *peek_;
}

void DocumentDecoder::Next() {
  if (Peek() >= 0) ++peek_;
}

int DocumentDecoder::TakeFailure() {
  if (!reached_end_) return kDosOk;
  const int code = failure_;
  failure_ = kDosOk;
  return code;
}

}  // namespace stylar

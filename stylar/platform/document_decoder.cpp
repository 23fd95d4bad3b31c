#include "platform/document_decoder.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/cp437_of.h"
#include "platform/dos_codes.h"
#include "platform/utf8_sequence.h"

namespace stylar {
namespace {

// Raw bytes asked for at a time while no look-ahead is due.
constexpr std::size_t kReadChunk = 4096;
// The longest UTF-8 sequence.
constexpr std::size_t kLongestSequence = 4;

}  // namespace

void DocumentDecoder::Start(RawRead read) {
  read_ = std::move(read);
  pos_ = len_ = 0;
  buffer_offset_ = 0;
  raw_ended_ = false;
  failure_ = kDosOk;
  reached_end_ = false;
  reading_ = Reading::kUndecided;
  out_pos_ = out_len_ = 0;
}

void DocumentDecoder::Stop() {
  Start(nullptr);
  raw_ended_ = reached_end_ = true;
}

bool DocumentDecoder::Fill(std::size_t wanted) {
  if (len_ - pos_ >= wanted) return true;
  const std::size_t room = std::max(wanted, kReadChunk);
  if (buffer_.size() - pos_ < room) {
    // The bytes not yet taken move to the front, to make room after them;
    // the buffer grows to the look-ahead's size only when that is due.
    if (len_ > pos_) std::memmove(buffer_.data(), buffer_.data() + pos_, len_ - pos_);
    buffer_offset_ += pos_;
    len_ -= pos_;
    pos_ = 0;
    if (buffer_.size() < room) buffer_.resize(room);
  }
  while (len_ - pos_ < wanted && !raw_ended_) {
    const std::size_t size =
        std::min(buffer_.size() - len_, std::max(wanted - (len_ - pos_), kReadChunk));
    int count = 0;
    const int code = read_(buffer_.data() + len_, static_cast<int>(size), count);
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
  const uint64_t at = buffer_offset_ + pos_;
  // Everything before this byte was ASCII: past 64 KiB, no valid sequence
  // was found there.
  if (at >= kLookAheadBytes) return Reading::kCp437;
  const std::size_t window = kLookAheadBytes - static_cast<std::size_t>(at);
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

void DocumentDecoder::DecodeNext() {
  out_pos_ = out_len_ = 0;
  // A character that becomes nothing (a zero-width one) is passed over.
  while (out_len_ == 0) {
    if (!Fill(1)) {
      reached_end_ = true;
      return;
    }
    const uint8_t byte = buffer_[pos_];
    if (byte < 0x80 || reading_ == Reading::kCp437) {
      out_[out_len_++] = byte;
      ++pos_;
      return;
    }
    if (reading_ == Reading::kUndecided) {
      reading_ = Decide();
      continue;
    }
    Fill(kLongestSequence);
    const Utf8Sequence sequence = ReadUtf8Sequence(&buffer_[pos_], len_ - pos_);
    if (sequence.form != Utf8Form::kValid) {
      out_[out_len_++] = byte;  // a stray byte, as code page 437
      ++pos_;
      return;
    }
    pos_ += sequence.length;
    for (char c : Cp437TextOf(sequence.code)) out_[out_len_++] = static_cast<uint8_t>(c);
  }
}

int DocumentDecoder::Peek() {
  if (out_pos_ < out_len_) return out_[out_pos_];
  if (reached_end_) return -1;
  DecodeNext();
  return out_len_ > 0 ? out_[0] : -1;
}

void DocumentDecoder::Next() {
  if (Peek() >= 0) ++out_pos_;
}

int DocumentDecoder::TakeFailure() {
  if (!reached_end_) return kDosOk;
  const int code = failure_;
  failure_ = kDosOk;
  return code;
}

}  // namespace stylar

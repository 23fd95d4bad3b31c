/*
 * Moves chapter bytes through a fixed buffer on each side: singly where content has to be
 * examined, in blocks where the rest is copied unread. The line, block and record operations share
 * one loop, Through, which writes each byte it reads or drops it when there is no output. A read
 * error stays in the input and a write error in the output, so an operation can stop at the first
 * bad outcome and its caller can still ask for the errno. CopyRest belongs at the end, since on
 * success it has used up the input.
 */
#include "chapter/chapter_stream.h"

#include <cerrno>

namespace velta {

int ChapterInput::Refill() {
  if (state_ != 0) return state_;
  const IoCount got = files_.Read(fd_, buffer_.data(), buffer_.size());
  if (got.count < 0) {
    error_ = got.error;
    state_ = kFailed;
    return state_;
  }
  if (got.count == 0) {
    state_ = kEnd;
    return state_;
  }
  filled_ = static_cast<std::size_t>(got.count);
  // Byte 0 is returned right here, so the next one to hand out is at 1.
  position_ = 1;
  return buffer_[0];
}

// The view points into buffer_ and holds only until the next call to Next, which may refill it.
std::string_view ChapterInput::TakeBuffered() {
  const std::string_view rest(reinterpret_cast<const char*>(buffer_.data()) + position_,
                              filled_ - position_);
  position_ = filled_ = 0;
  return rest;
}

// Goes past buffer_, so whatever is buffered must be flushed first to keep the order. Short writes
// are continued: if 60 of 100 bytes move, the next turn offers the other 40.
bool ChapterOutput::WriteRaw(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  while (size > 0 && error_ == 0) {
    const IoCount put = files_.Write(fd_, bytes, size);
    if (put.count < 0) {
      error_ = put.error;
    } else if (put.count == 0) {
      error_ = ENOSPC;  // a write that moves nothing means a full disk
    } else {
      bytes += put.count;
      size -= static_cast<std::size_t>(put.count);
      written_ += static_cast<std::uint64_t>(put.count);
    }
  }
  return error_ == 0;
}

bool ChapterOutput::Flush() {
  if (error_ != 0) return false;
  const std::size_t used = used_;
  // Cleared whatever the write brings: after a failure the bytes are dropped, and error_ makes
  // later calls return false.
  used_ = 0;
  return WriteRaw(buffer_.data(), used);
}

bool ChapterOutput::PutAll(std::string_view bytes) {
  for (const char c : bytes) {
    if (!Put(static_cast<std::uint8_t>(c))) return false;
  }
  return true;
}

StreamOutcome ChapterOutput::CopyRest(ChapterInput& input) {
  // The kernel copy goes by the descriptors' offsets alone, so both buffers must be emptied before
  // it: first the output's own bytes, then those the input has read ahead.
  if (!Flush()) return StreamOutcome::kWriteFailed;
  const std::string_view ahead = input.TakeBuffered();
  if (!WriteRaw(ahead.data(), ahead.size())) return StreamOutcome::kWriteFailed;

  // The kernel copies the bulk of a large chapter without passing it
  // through this process, in slices whose writing to disk starts at once, so
  // that the flush before the rename finds little left to do. When the copy
  // stops early, for whatever reason, the buffered copy goes on from the
  // same offsets and meets the end, or the failure of a read or write, itself.
  constexpr std::size_t kSlice = std::size_t{16} << 20;
  for (;;) {
    const IoCount moved = files_.CopyRange(input.Descriptor(), fd_, kSlice);
    if (moved.count <= 0) break;
    files_.StartWriteback(fd_, written_, static_cast<std::uint64_t>(moved.count));
    written_ += static_cast<std::uint64_t>(moved.count);
  }
  for (;;) {
    // Next reads a new block and returns its first byte; the remainder is written straight from
    // the input's buffer. After a read of 65536 bytes, 1 goes through Put and 65535 through
    // WriteRaw, with the Flush between them keeping the order.
    const int first = input.Next();
    if (first == ChapterInput::kEnd)
      return Flush() ? StreamOutcome::kOk : StreamOutcome::kWriteFailed;
    if (first == ChapterInput::kFailed) return StreamOutcome::kReadFailed;
    if (!Put(static_cast<std::uint8_t>(first))) return StreamOutcome::kWriteFailed;
    const std::string_view block = input.TakeBuffered();
    if (!Flush() || !WriteRaw(block.data(), block.size())) return StreamOutcome::kWriteFailed;
  }
}

StreamOutcome ReadByte(ChapterInput& input, std::uint8_t& byte) {
  const int next = input.Next();
  if (next == ChapterInput::kEnd) return StreamOutcome::kEnded;
  if (next == ChapterInput::kFailed) return StreamOutcome::kReadFailed;
  byte = static_cast<std::uint8_t>(next);
  return StreamOutcome::kOk;
}

StreamOutcome WriteByte(ChapterOutput& output, std::uint8_t byte) {
  return output.Put(byte) ? StreamOutcome::kOk : StreamOutcome::kWriteFailed;
}

namespace {

// Reads through the next byte equal to stop, copying each byte read when
// output is given. Skips the stop test for the first byte when first_free.
StreamOutcome Through(ChapterInput& input, ChapterOutput* output, std::uint8_t stop,
                      bool first_free) {
  // A record may itself begin with the stop byte: "#H a#" is taken whole, where testing the first
  // '#' would end it after one byte.
  bool test = !first_free;
  for (;;) {
    std::uint8_t byte = 0;
    const StreamOutcome read = ReadByte(input, byte);
    if (read != StreamOutcome::kOk) return read;
    if (output != nullptr && !output->Put(byte)) return StreamOutcome::kWriteFailed;
    if (test && byte == stop) return StreamOutcome::kOk;
    test = true;
  }
}

// An end of input before the sixth line feed gives kEnded, and lines already copied stay in the
// output.
StreamOutcome HfBlock(ChapterInput& input, ChapterOutput* output) {
  for (int line = 0; line < 6; ++line) {
    const StreamOutcome outcome = Through(input, output, '\n', false);
    if (outcome != StreamOutcome::kOk) return outcome;
  }
  return StreamOutcome::kOk;
}

}  // namespace

StreamOutcome CopyLine(ChapterInput& input, ChapterOutput& output) {
  return Through(input, &output, '\n', false);
}

StreamOutcome SkipLine(ChapterInput& input) { return Through(input, nullptr, '\n', false); }

StreamOutcome CopyHfBlock(ChapterInput& input, ChapterOutput& output) {
  return HfBlock(input, &output);
}

StreamOutcome SkipHfBlock(ChapterInput& input) { return HfBlock(input, nullptr); }

StreamOutcome CopyRecord(ChapterInput& input, ChapterOutput& output) {
  return Through(input, &output, '#', true);
}

StreamOutcome SkipRecord(ChapterInput& input) { return Through(input, nullptr, '#', true); }

int HexDigitValue(std::uint8_t character) {
  // Must come before the arithmetic below, which would turn 'a' (97) into 42.
  if (character >= 'a' && character <= 'f') return character - 'a' + 10;
  // The difference wraps to eight bits and is read as signed: 47 gives -1 and 176 gives -128. 'A'
  // (65) gives 17, less 7 is 10.
  const int value = static_cast<std::int8_t>(static_cast<std::uint8_t>(character - 48));
  if (value < 0) return value;
  return value > 9 ? value - 7 : value;
}

char HexDigitCharacter(int value) { return "0123456789ABCDEF"[value & 15]; }

StreamOutcome ReadHexDigit(ChapterInput& input, int& value) {
  std::uint8_t byte = 0;
  const StreamOutcome read = ReadByte(input, byte);
  if (read != StreamOutcome::kOk) return read;
  // Set even when the outcome is kFormat; a failed read leaves value alone.
  value = HexDigitValue(byte);
  return value < 0 ? StreamOutcome::kFormat : StreamOutcome::kOk;
}

StreamOutcome WriteHexDigit(ChapterOutput& output, int value) {
  return WriteByte(output, static_cast<std::uint8_t>(HexDigitCharacter(value)));
}

StreamOutcome WriteDefaultBlock(ChapterOutput& output, std::string_view tag) {
  for (int line = 0; line < 6; ++line) {
    // These calls may only fill the buffer, so kOk does not yet mean the lines are in the file; a
    // later Flush can still fail.
    if (!output.Put('#') || !output.PutAll(tag) || !output.PutAll(" \"\" \r\n")) {
      return StreamOutcome::kWriteFailed;
    }
  }
  return StreamOutcome::kOk;
}

}  // namespace velta

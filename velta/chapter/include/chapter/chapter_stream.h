// Chapter files as byte streams: two forward-only inputs and one output,
// buffered, and the operations a transfer is built from. Each operation
// reports what happened; the caller decides what it means.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/file_system.h"

namespace velta {

// What an operation met. kEnded: the input had no byte left when one was
// needed. kFormat: a hexadecimal digit read negative.
enum class StreamOutcome { kOk, kEnded, kReadFailed, kWriteFailed, kFormat };

inline constexpr std::size_t kStreamBufferSize = 64 * 1024;

// An open chapter read forward only. Once it has ended or failed, it stays so.
class ChapterInput {
 public:
  ChapterInput(FileSystem& files, int fd) : files_(files), fd_(fd) {}
  ChapterInput(const ChapterInput&) = delete;
  ChapterInput& operator=(const ChapterInput&) = delete;

  // The next byte (0 to 255), or kEnd, or kFailed (Error() tells the errno).
  static constexpr int kEnd = -1;
  static constexpr int kFailed = -2;
  int Next() {
    if (position_ < filled_) return buffer_[position_++];
    return Refill();
  }
  int Error() const { return error_; }
  int Descriptor() const { return fd_; }

  // Hands over the bytes read ahead but not yet taken, and forgets them;
  // the file offset then stands right after them.
  std::string_view TakeBuffered();

 private:
  int Refill();

  FileSystem& files_;
  int fd_;
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  int state_ = 0;  // 0 open, kEnd, or kFailed
  int error_ = 0;
  std::array<std::uint8_t, kStreamBufferSize> buffer_{};
};

// The output, written forward only. A failed write is remembered: later
// writes do nothing and Flush keeps reporting it.
class ChapterOutput {
 public:
  ChapterOutput(FileSystem& files, int fd) : files_(files), fd_(fd) {}
  ChapterOutput(const ChapterOutput&) = delete;
  ChapterOutput& operator=(const ChapterOutput&) = delete;

  // False once any write has failed (Error() tells the errno; a write that
  // moved no byte counts as a full disk, ENOSPC).
  bool Put(std::uint8_t byte) {
    if (used_ == buffer_.size() && !Flush()) return false;
    buffer_[used_++] = byte;
    return error_ == 0;
  }
  bool PutAll(std::string_view bytes);
  // Writes out everything buffered; false after any failure.
  bool Flush();
  int Error() const { return error_; }
  int Descriptor() const { return fd_; }

  // Appends the rest of input, up to its end, reading it forward.
  StreamOutcome CopyRest(ChapterInput& input);

 private:
  bool WriteRaw(const void* data, std::size_t size);

  FileSystem& files_;
  int fd_;
  std::size_t used_ = 0;
  std::uint64_t written_ = 0;
  int error_ = 0;
  std::array<std::uint8_t, kStreamBufferSize> buffer_{};
};

// The stream operations. Each returns Ok or the first thing that went wrong.
StreamOutcome ReadByte(ChapterInput& input, std::uint8_t& byte);
StreamOutcome WriteByte(ChapterOutput& output, std::uint8_t byte);
// Through the next line feed, inclusive.
StreamOutcome CopyLine(ChapterInput& input, ChapterOutput& output);
StreamOutcome SkipLine(ChapterInput& input);
// Six lines: one header/footer block.
StreamOutcome CopyHfBlock(ChapterInput& input, ChapterOutput& output);
StreamOutcome SkipHfBlock(ChapterInput& input);
// One tail piece: its first byte, whatever it is, then through the next "#".
StreamOutcome CopyRecord(ChapterInput& input, ChapterOutput& output);
StreamOutcome SkipRecord(ChapterInput& input);
// One digit: "0" to "9", "A" to "F" (and "a" to "f") give 0 to 15; other
// characters from "0" up keep their arithmetic value (code - 48, less 7 above
// 9). Codes 0 to 47 and 176 to 255 read negative: Format.
StreamOutcome ReadHexDigit(ChapterInput& input, int& value);
// The low four bits of value as "0" to "9" or "A" to "F".
StreamOutcome WriteHexDigit(ChapterOutput& output, int value);
// Six lines of '#', tag, ' ""' and a space, CR LF; tag is LH, LF, RH or RF.
StreamOutcome WriteDefaultBlock(ChapterOutput& output, std::string_view tag);

// The value of one digit character, as ReadHexDigit gives it; negative for
// the characters that are no digit at all.
int HexDigitValue(std::uint8_t character);
char HexDigitCharacter(int value);

}  // namespace velta

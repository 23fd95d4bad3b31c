#pragma once
// Little-endian numbers and raw bytes gathered in a small buffer and written
// to a stream in large pieces.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace fontconv {

class ByteWriter {
 public:
  explicit ByteWriter(std::FILE* stream) : stream_(stream) {}
  ByteWriter(const ByteWriter&) = delete;
  ByteWriter& operator=(const ByteWriter&) = delete;
  ~ByteWriter() { Flush(); }

  void Byte(unsigned value) {
    if (used_ == sizeof buffer_) Flush();
    buffer_[used_++] = static_cast<std::uint8_t>(value);
  }
  // The low 16 bits of `value`, low byte first.
  void Word(long value) {
    Byte(static_cast<unsigned>(value) & 0xFF);
    Byte(static_cast<unsigned>(value) >> 8 & 0xFF);
  }
  // The low 32 bits of `value`, low byte first.
  void DoubleWord(unsigned long value) {
    Word(static_cast<long>(value & 0xFFFF));
    Word(static_cast<long>(value >> 16 & 0xFFFF));
  }
  void Bytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    for (std::size_t i = 0; i < size; ++i) Byte(bytes[i]);
  }
  // Writes out what is gathered; a failure shows in the stream's error flag.
  void Flush() {
    if (used_ > 0) std::fwrite(buffer_, 1, used_, stream_);
    used_ = 0;
  }

 private:
  std::FILE* stream_;
  std::uint8_t buffer_[4096];
  std::size_t used_ = 0;
};

}  // namespace fontconv

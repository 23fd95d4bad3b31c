#pragma once
// A resource fork as the converter reads it: bytes taken forward, whatever
// file or wrapper they come out of.

#include <cstddef>
#include <cstdint>

namespace fontconv {

class ByteSource {
 public:
  virtual ~ByteSource() = default;

  // Reads up to `size` bytes into `buffer` and returns how many it read;
  // fewer than asked only at the end of the stream or after a fault, and
  // from then on every read gives 0.
  virtual std::size_t Read(std::uint8_t* buffer, std::size_t size) = 0;

  // Passes over `count` bytes. Returns false when the stream ends first.
  virtual bool Skip(std::uint64_t count) = 0;

  // Once the conversion is done with the stream: true when what a wrapper
  // says of the rest of its fork holds (its length is in the file, its CRC
  // matches). Reads what is left of the fork to tell; a bare fork has
  // nothing to check.
  virtual bool CheckRest() { return true; }
};

}  // namespace fontconv

#pragma once
// A resource fork as the converter reads it: bytes taken forward, whatever
// file or wrapper they come out of.

#include <cstddef>
#include <cstdint>
#include <string>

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

  // Bytes passed so far, counted from the start of the fork; once a read
  // or a skip has met the end, the fork's length.
  virtual std::uint64_t Offset() const = 0;

  // What holds the fork, as a reason names it: "file" for a bare fork.
  virtual const char* Container() const { return "file"; }

  // Why the wrapper's data came out damaged or short, for the reason of a
  // refusal; empty while nothing went wrong with it.
  virtual std::string Fault() const { return {}; }
};

}  // namespace fontconv

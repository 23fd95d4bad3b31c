#include "document/stored_places.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>

#include "platform/dos_codes.h"
#include "platform/utf8_sequence.h"

namespace stylar {

namespace {

// Reads of a page: the places asked for lie mostly in a document's first
// few hundred bytes.
constexpr std::size_t kChunk = 4096;
// Bytes kept ahead of the one looked at, so that a UTF-8 sequence is judged
// whole, as the decoder judges it.
constexpr std::size_t kLongestSequence = 4;
constexpr char32_t kByteOrderMark = 0xFEFF;

// A forward walk over the document's characters, counting lines and columns.
class PlaceWalk {
 public:
  PlaceWalk(FileSystem& files, int handle, bool utf8)
      : files_(files), handle_(handle), utf8_(utf8) {}

  // Walks up to the character that holds `origin` (or the end); false on a
  // failed read, whose code is failure().
  bool WalkTo(uint64_t origin) {
    for (;;) {
      if (len_ - pos_ < kLongestSequence && !ended_ && !Refill()) return false;
      if (pos_ == len_) return true;
      const uint8_t byte = buffer_[pos_];
      std::size_t length = 1;
      bool counts = true;
      if (utf8_ && byte >= 0x80) {
        const Utf8Sequence sequence = ReadUtf8Sequence(&buffer_[pos_], len_ - pos_);
        if (sequence.form == Utf8Form::kValid) {
          length = static_cast<std::size_t>(sequence.length);
          counts = sequence.code != kByteOrderMark;
        }
      }
      if (offset_ + pos_ + length > origin) return true;
      pos_ += length;
      if (byte == '\n') {
        ++place_.line;
        place_.column = 1;
      } else if (counts) {
        ++place_.column;
      }
    }
  }
  StoredPlace Place() const { return place_; }
  int Failure() const { return failure_; }

 private:
  bool Refill() {
    if (pos_ > 0) {
      std::memmove(buffer_.data(), buffer_.data() + pos_, len_ - pos_);
      offset_ += pos_;
      len_ -= pos_;
      pos_ = 0;
    }
    while (len_ < kLongestSequence && !ended_) {
      int count = 0;
      const int code = files_.Read(handle_, buffer_.data() + len_, static_cast<int>(kChunk), count);
      if (code != kDosOk) {
        failure_ = code;
        return false;
      }
      if (count <= 0) ended_ = true;
      len_ += static_cast<std::size_t>(std::max(count, 0));
    }
    return true;
  }

  FileSystem& files_;
  int handle_;
  bool utf8_;
  std::array<uint8_t, kChunk + kLongestSequence> buffer_;
  uint64_t offset_ = 0;  // of buffer_[0] in the document
  std::size_t pos_ = 0, len_ = 0;
  bool ended_ = false;
  int failure_ = kDosOk;
  StoredPlace place_;
};

}  // namespace

int FindStoredPlaces(FileSystem& files, const std::string& path, bool utf8,
                     const std::vector<uint64_t>& origins, std::vector<StoredPlace>& places) {
  places.assign(origins.size(), StoredPlace{});
  if (origins.empty()) return kDosOk;
  int handle = -1;
  const int opened = files.OpenForReading(path, handle);
  if (opened != kDosOk) {
    places.clear();
    return opened;
  }
  // The walk goes forward only: the origins are visited in increasing order.
  std::vector<std::size_t> order(origins.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&origins](std::size_t a, std::size_t b) {
    return origins[a] < origins[b];
  });
  PlaceWalk walk(files, handle, utf8);
  int code = kDosOk;
  for (const std::size_t i : order) {
    if (!walk.WalkTo(origins[i])) {
      code = walk.Failure();
      places.clear();
      break;
    }
    places[i] = walk.Place();
  }
  files.Close(handle);
  return code;
}

}  // namespace stylar

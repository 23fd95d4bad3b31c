/*
 * Serves a file's bytes forward, first from the buffered prefix and then from the file, which
 * Start leaves standing just behind that prefix. Start has to run before the other calls, and
 * Narrow may then limit reads and skips to one range. position_ counts from the start with the
 * prefix included, so each move is split into a share taken from the buffer and a share that moves
 * the file itself.
 */
#include "file_source.h"

#include <sys/types.h>

#include <algorithm>

#include "file_stream.h"
#include "reason_numbers.h"

namespace fontconv {

void FileSource::Start() {
  position_ = 0;
  end_ = UINT64_MAX;
  range_start_ = 0;
  narrowed_ = false;
  ended_ = false;
  size_.reset();
  const off_t start = ftello(file_);
  seekable_ = start >= 0 && fseeko(file_, 0, SEEK_CUR) == 0;
  if (seekable_) {
    const FileFacts facts = FactsOf(file_);
    if (facts.IsRegular()) {
      const auto from = static_cast<std::uint64_t>(start);
      // A file of 1,000 bytes handed over at byte 100 has a size of 900 here.
      size_ = facts.size > from ? facts.size - from : 0;
    }
  }
  prefix_size_ = std::fread(prefix_, 1, kPrefixCapacity, file_);
  ended_ = prefix_size_ < kPrefixCapacity;
}

bool FileSource::Narrow(std::uint64_t start, std::uint64_t length) {
  if (start < position_) return false;
  // Keeps start + length from wrapping round in the lines below.
  if (length > UINT64_MAX - start) return false;
  if (size_ && start + length > *size_) return false;
  if (!Skip(start - position_)) return false;
  end_ = start + length;
  range_start_ = start;
  narrowed_ = true;
  return true;
}

std::size_t FileSource::ReadFile(std::uint8_t* buffer, std::size_t size) {
  const std::size_t got = std::fread(buffer, 1, size, file_);
  // A read error also gives a short count, so ended_ covers both that and the end of the file.
  if (got < size) ended_ = true;
  return got;
}

std::size_t FileSource::Read(std::uint8_t* buffer, std::size_t size) {
  size = static_cast<std::size_t>(std::min<std::uint64_t>(size, end_ - position_));
  std::size_t got = 0;
  if (position_ < prefix_size_) {
    // At position 120 with a full prefix of 128, a read of 50 takes 8 bytes here and asks the file
    // for 42.
    got = std::min(size, prefix_size_ - static_cast<std::size_t>(position_));
    std::copy_n(prefix_ + position_, got, buffer);
  }
  if (got < size && !ended_) got += ReadFile(buffer + got, size - got);
  position_ += got;
  return got;
}

std::uint64_t FileSource::BeyondPrefix(std::uint64_t count) const {
  if (position_ >= prefix_size_) return count;
  return count - std::min<std::uint64_t>(count, prefix_size_ - position_);
}

std::uint64_t FileSource::ReadThrough(std::uint64_t count) {
  std::uint8_t scrap[16384];
  std::uint64_t passed = 0;
  while (passed < count && !ended_) {
    passed += ReadFile(
        scrap, static_cast<std::size_t>(std::min<std::uint64_t>(count - passed, sizeof scrap)));
  }
  return passed;
}

std::uint64_t FileSource::SkipFile(std::uint64_t count) {
  if (seekable_ && count <= static_cast<std::uint64_t>(INT64_MAX) &&
      fseeko(file_, static_cast<off_t>(count), SEEK_CUR) == 0) {
    return count;
  }
  return ReadThrough(count);
}

bool FileSource::Skip(std::uint64_t count) {
  // A skip past the end fails wherever the end is known, so a file, a pipe
  // and a narrowed range all tell it alike.
  std::uint64_t end = end_;
  if (size_ && *size_ < end) end = *size_;
  const std::uint64_t left = end > position_ ? end - position_ : 0;
  const bool within = count <= left;
  // A skip too long still moves to the end: at position 10 with the end at 50, a skip of 60 passes
  // 40 bytes and returns false.
  if (!within) count = left;
  const std::uint64_t in_file = BeyondPrefix(count);
  const std::uint64_t passed = in_file == 0 ? 0 : SkipFile(in_file);
  position_ += count - in_file + passed;
  return within && passed == in_file;
}

bool FileSource::CheckRest() {
  // With a known size, Narrow has already checked that the range fits.
  if (!narrowed_ || size_) return true;
  // Without a known size only reading tells whether the range is all there.
  const std::uint64_t left = end_ - position_;
  const std::uint64_t in_file = BeyondPrefix(left);
  position_ += left - in_file + ReadThrough(in_file);
  return position_ == end_;
}

std::string FileSource::Fault() const {
  // Stopping short of the range's end is no fault by itself; the file must also have run out.
  if (!narrowed_ || position_ >= end_ || !ended_) return {};
  return "the file ends inside its resource fork (length " + Grouped(end_ - range_start_) +
         " at byte " + Grouped(range_start_) + ")";
}

}  // namespace fontconv

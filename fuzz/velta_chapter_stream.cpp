// VELTA's chapter stream operations, called one by one as the input names
// them, on a chapter from the input that a file system in memory gives in
// reads of a size the input picks, failing from a place on when asked, and
// on an output that takes bytes up to a place only, when asked, refusing
// the rest or taking nothing (a full disk). Each operation is checked
// against a reading of its own of what it reads and writes: what it met
// (a byte, the end, a failed read, a hexadecimal digit read negative) and
// the digit's value; the bytes it hands over read ahead are the chapter's
// next ones; a write fails only once more bytes were written than the
// output takes, and then stays failed; the output holds exactly what the
// operations wrote once the last flush succeeds, and a flush that lost
// bytes never succeeds.
//   byte 0   the size of a read: 1 to 255 bytes, 0 as much as asked
//   byte 1   bit 7: copies inside the kernel; bit 6: the output takes the
//            first 256 x (bits 0 to 5) bytes only
//   byte 2   bit 7: reads fail from byte 16 x (bits 0 to 5) on; bit 6: a
//            write the output refuses moves nothing instead of failing
//   byte 3   how many operation bytes follow; after them, the chapter
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "chapter/chapter_stream.h"
#include "fakes.h"

namespace {

using velta::StreamOutcome;

void Check(bool promise) {
  if (!promise) std::abort();
}

// What the operations should read and write: the chapter read up to `end`,
// where it ends or, when `fails`, a read fails; every byte written.
struct Reading {
  Reading(std::string_view chapter, std::size_t fail_from)
      : chapter(chapter),
        end(std::min(chapter.size(), fail_from)),
        fails(fail_from <= chapter.size()) {}

  std::string_view chapter;
  std::size_t end;
  bool fails;
  std::size_t at = 0;
  std::string written;

  StreamOutcome Read(std::uint8_t& byte) {
    if (at >= end) return fails ? StreamOutcome::kReadFailed : StreamOutcome::kEnded;
    byte = static_cast<std::uint8_t>(chapter[at++]);
    return StreamOutcome::kOk;
  }
  // Through the next `stop` (the first byte never stops when first_free).
  StreamOutcome Through(bool copy, std::uint8_t stop, bool first_free) {
    for (bool test = !first_free;; test = true) {
      std::uint8_t byte = 0;
      const StreamOutcome read = Read(byte);
      if (read != StreamOutcome::kOk) return read;
      if (copy) written.push_back(static_cast<char>(byte));
      if (test && byte == stop) return StreamOutcome::kOk;
    }
  }
  StreamOutcome Lines(bool copy, int lines) {
    for (int line = 0; line < lines; ++line) {
      const StreamOutcome outcome = Through(copy, '\n', false);
      if (outcome != StreamOutcome::kOk) return outcome;
    }
    return StreamOutcome::kOk;
  }
};

// A digit's value by the rule: 0 to 9, A to F and a to f give 0 to 15; any
// other character from "0" to AFh its code less 48, less 7 more above 9;
// the rest no digit (negative).
int DigitByTheRule(std::uint8_t c) {
  if (c < '0' || c >= 0xB0) return -1;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  const int value = c - '0';
  return value > 9 ? value - 7 : value;
}

constexpr std::string_view kTags[] = {"LH", "LF", "RH", "RF"};

// The file system of one run, set as bytes 0 to 2 of the input say, holding
// the chapter.
velta::testing::MemoryFileSystem FilesFor(const uint8_t* data, std::string_view chapter) {
  velta::testing::MemoryFileSystem files;
  files.read_size = data[0] == 0 ? SIZE_MAX : data[0];
  files.kernel_copy = data[1] & 128;
  files.room = data[1] & 64 ? 256u * (data[1] & 63) : SIZE_MAX;
  files.reads_fail_from = data[2] & 128 ? 16u * (data[2] & 63) : SIZE_MAX;
  files.full_moves_nothing = data[2] & 64;
  files.Put("chapter", std::string(chapter));
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4 || size < 4u + data[3]) return 0;
  const std::string_view operations(reinterpret_cast<const char*>(data) + 4, data[3]);
  const std::string_view chapter(reinterpret_cast<const char*>(data) + 4 + data[3],
                                 size - 4 - data[3]);

  velta::testing::MemoryFileSystem files = FilesFor(data, chapter);
  const std::size_t output_room = files.room;
  velta::ChapterInput input(files, files.OpenForReading("chapter").fd);
  velta::ChapterOutput output(files, files.CreateOutput("output", 0644).fd);
  // The stream operations never create, remove or rename a file themselves.
  const int changes_before = files.changes;
  Reading reading(chapter, files.reads_fail_from);
  const auto write_may_fail = [&] { return reading.written.size() > output_room; };

  bool write_failed = false;
  for (std::size_t step = 0; step < operations.size(); ++step) {
    const auto operation = static_cast<std::uint8_t>(operations[step]);
    const int argument = operation >> 4;
    StreamOutcome expected = StreamOutcome::kOk;
    StreamOutcome got = StreamOutcome::kOk;
    switch (operation % 14) {
      case 0: {
        std::uint8_t byte = 0, expected_byte = 0;
        expected = reading.Read(expected_byte);
        got = velta::ReadByte(input, byte);
        if (got == StreamOutcome::kOk) Check(byte == expected_byte);
        break;
      }
      case 1:
        expected = reading.Through(true, '\n', false);
        got = velta::CopyLine(input, output);
        break;
      case 2:
        expected = reading.Through(false, '\n', false);
        got = velta::SkipLine(input);
        break;
      case 3:
        expected = reading.Lines(true, 6);
        got = velta::CopyHfBlock(input, output);
        break;
      case 4:
        expected = reading.Lines(false, 6);
        got = velta::SkipHfBlock(input);
        break;
      case 5:
        expected = reading.Through(true, '#', true);
        got = velta::CopyRecord(input, output);
        break;
      case 6:
        expected = reading.Through(false, '#', true);
        got = velta::SkipRecord(input);
        break;
      case 7: {
        std::uint8_t byte = 0;
        expected = reading.Read(byte);
        const int expected_value = DigitByTheRule(byte);
        if (expected == StreamOutcome::kOk && expected_value < 0) expected = StreamOutcome::kFormat;
        int value = -100;
        got = velta::ReadHexDigit(input, value);
        if (got == StreamOutcome::kOk || got == StreamOutcome::kFormat) {
          Check(value == velta::HexDigitValue(byte));
          Check(value < 0 ? expected_value < 0 : value == expected_value);
        }
        break;
      }
      case 8:
        reading.written.push_back("0123456789ABCDEF"[argument]);
        got = velta::WriteHexDigit(output, argument + 16 * operation);
        break;
      case 9:
        for (int line = 0; line < 6; ++line) {
          reading.written += "#" + std::string(kTags[argument & 3]) + " \"\" \r\n";
        }
        got = velta::WriteDefaultBlock(output, kTags[argument & 3]);
        break;
      case 10:
        reading.written.push_back(static_cast<char>(operation));
        got = velta::WriteByte(output, operation);
        break;
      case 11:
        reading.written.append(chapter.substr(reading.at, reading.end - reading.at));
        reading.at = reading.end;
        expected = reading.fails ? StreamOutcome::kReadFailed : StreamOutcome::kOk;
        got = output.CopyRest(input);
        break;
      case 12: {
        // The bytes read ahead are the next ones, and are taken with it.
        const std::string_view ahead = input.TakeBuffered();
        Check(reading.at + ahead.size() <= reading.end);
        Check(ahead == chapter.substr(reading.at, ahead.size()));
        reading.at += ahead.size();
        break;
      }
      case 13: {
        // Nearly a whole buffer, so that a later write is the one to fill
        // it; as the first operation only, as 64 KiB written one by one
        // are most of a run's work.
        if (step > 0) break;
        const std::string filler(velta::kStreamBufferSize - 8 * argument, 'x');
        reading.written += filler;
        got = output.PutAll(filler) ? StreamOutcome::kOk : StreamOutcome::kWriteFailed;
        break;
      }
    }
    if (got == StreamOutcome::kWriteFailed) {
      Check(write_may_fail() && output.Error() == ENOSPC);
      write_failed = true;
      break;
    }
    Check(got == expected);
    if (got == StreamOutcome::kReadFailed) Check(input.Error() == EIO);
  }

  // A flush that lost bytes never succeeds; one that succeeds left all.
  const bool flushed = output.Flush();
  if (write_failed) Check(!flushed);
  Check(flushed == !write_may_fail());
  const std::string written = files.Contents("output");
  Check(files.changes == changes_before);
  Check(reading.written.starts_with(written));
  if (flushed) Check(written == reading.written);
  return 0;
}

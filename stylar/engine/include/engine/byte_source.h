#pragma once
// What the engine reads and asks while it scans: the document's bytes, as a
// DOS text file gives them, and whether the user has pressed Esc. The program
// hands it the shell's SampleFile and keyboard; a report without a screen can
// hand it any file and no keyboard; tests hand it a string.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace stylar {

// Ctrl-Z, which ends the data of a DOS text file.
constexpr uint8_t kEndOfData = 26;

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // The next byte; at the end of the data 26, without advancing.
  virtual uint8_t ReadByte() = 0;
  // True when no byte is left or the next byte is 26 (a 26 is still read as
  // it stands), and after a failed read.
  virtual bool AtEnd() = 0;
  // True once a read has failed: the source reads as ended from there. The
  // failure is not the engine's to report: it waits for whoever started the
  // scan (a text file leaves it as the pending I/O result). Only ReadByte and
  // AtEnd can fail, never the taking of ready bytes.
  virtual bool ReadFailed() = 0;

  // The next bytes ReadByte would give, when the source holds them ready in
  // place, so that a reader needs no call per byte; none unless the source
  // shares them. Valid until the next call of ReadByte, AtEnd or Take.
  virtual std::span<const uint8_t> Ready() { return {}; }
  // Takes the first `count` ready bytes (never more than Ready() holds), as
  // `count` calls of ReadByte would.
  virtual void Take(std::size_t count) { static_cast<void>(count); }
};

// What one look at the keyboard found: no key, a key (taken and ignored), or
// Esc, which ends the scan.
enum class KeyPolled : uint8_t { kNone, kOther, kEsc };

// Asked at every step of the scan. An empty poll finds no key.
using EscPoll = std::function<KeyPolled()>;

}  // namespace stylar

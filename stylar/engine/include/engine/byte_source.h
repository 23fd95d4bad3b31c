#pragma once
// What the engine reads and asks while it scans: the document's bytes, as a
// DOS text file gives them, and whether the user has pressed Esc. The program
// hands it the shell's SampleFile and keyboard; a report without a screen can
// hand it any file and no keyboard; tests hand it a string.
#include <cstdint>
#include <functional>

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
  // True once for each read that has failed since the last call; the source
  // has told the user by then (the program shows the DOS message). Only
  // ReadByte and AtEnd can fail, never the taking of ready bytes.
  virtual bool ReadFailed() = 0;

  // The next bytes ReadByte would give, when the source holds them ready in
  // place: from ReadyNext() to ReadyEnd(), taken by advancing ReadyNext()
  // (never past ReadyEnd()), so that a reader needs no call per byte. None
  // unless the source shares them; ReadByte and AtEnd may change both.
  const uint8_t*& ReadyNext() { return *ready_next_; }
  const uint8_t* ReadyEnd() const { return *ready_end_; }

 protected:
  // Shares the source's own ready bytes, kept in `next` and `end`.
  void ShareReady(const uint8_t*& next, const uint8_t* const& end) {
    ready_next_ = &next;
    ready_end_ = &end;
  }

 private:
  // Never written: with nothing shared, the ready bytes stay empty.
  static inline const uint8_t* none_ = nullptr;
  const uint8_t** ready_next_ = &none_;
  const uint8_t* const* ready_end_ = &none_;
};

// What one look at the keyboard found: no key, a key (taken and ignored), or
// Esc, which ends the scan.
enum class KeyPolled : uint8_t { kNone, kOther, kEsc };

// Asked at every step of the scan. An empty poll finds no key.
using EscPoll = std::function<KeyPolled()>;

}  // namespace stylar

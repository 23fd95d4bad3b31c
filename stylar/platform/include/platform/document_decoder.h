#pragma once
// A document's bytes as the PC would have seen the same text typed on it.
// Code page 437 text often holds byte pairs that happen to be valid UTF-8
// ("═╗" is CD BB), so the choice is made once for the whole document: it is
// UTF-8 when its first 64 KiB (all of it when shorter) hold at least one
// valid sequence of two to four bytes and no byte of 80h or more outside one
// (a sequence cut by the end of those 64 KiB counts as valid). A UTF-8
// document then reads as code page 437 characters (Cp437TextOf), a byte
// outside a valid sequence as itself; any other document reads as its bytes.
//
// Read forward: the choice is made when the first byte of 80h or more comes
// (before it, both readings agree), by looking ahead to the end of the first
// 64 KiB. A document without such a byte is read only as far as it is read.
// Characters come a block at a time: ASCII and code page 437 text in place,
// straight from the raw reads, which grow from 4 KiB to 128 KiB as the
// reading goes on, so that a short sample costs one small read.
//
// Each character has an origin: the offset in the document, as stored, of
// the byte its character begins at. The characters of one source character
// share it; a byte order mark or zero-width character, which becomes
// nothing, gives none. In-place blocks need no more than their first
// origin; a UTF-8 block holds an origin for each character only when asked
// (KeepOrigins), so that a plain reading costs nothing more.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace stylar {

// The part of a document that decides how it is read.
constexpr std::size_t kLookAheadBytes = 64 * 1024;

// Where the characters of a block come from: the origin of the i-th is
// origins[i], or first_origin + i when `origins` is null.
struct BlockOrigins {
  const uint64_t* origins = nullptr;
  uint64_t first_origin = 0;

  uint64_t At(std::size_t i) const { return origins ? origins[i] : first_origin + i; }
  // The origins of the same block from its `skipped`-th character on.
  BlockOrigins From(std::size_t skipped) const {
    return {origins ? origins + skipped : nullptr, first_origin + skipped};
  }
};

class DocumentDecoder {
 public:
  // Reads up to `size` raw bytes of the document into `buffer`, setting
  // `count` (0 at its end); returns a DOS result code, kDosOk on success.
  using RawRead = std::function<int(uint8_t* buffer, int size, int& count)>;

  // Starts on the document `read` gives, from its first byte.
  void Start(RawRead read);
  // Forgets the document.
  void Stop();
  // Whether the blocks decoded from now on keep an origin for each character
  // of UTF-8 text; Start leaves the choice as it was.
  void KeepOrigins(bool keep) { keep_origins_ = keep; }
  // True once the document has been found to be UTF-8; false for code page
  // 437 and while nothing but ASCII has been read (both readings agree).
  bool ReadsUtf8() const { return reading_ == Reading::kUtf8; }

  // Takes the next characters, as many as are decoded at once: they lie from
  // `begin` to `end` (never empty) and stay there until the next call of
  // Start, Stop, NextBlock, Peek or Next. False, with nothing taken, once the
  // document has ended or a read has failed.
  bool NextBlock(const uint8_t*& begin, const uint8_t*& end);
  // The origins of the block NextBlock took last, valid as long as it is;
  // meaningless for a UTF-8 block decoded without KeepOrigins.
  BlockOrigins TakenOrigins() const { return taken_origins_; }
  // The next character, without taking it: a code page 437 byte, or -1 once
  // the document has ended or a read has failed.
  int Peek();
  // Takes the next character; nothing once the document has ended.
  void Next();
  // The DOS code of the read that failed, once Peek has come to it (the
  // characters before it come first, even when the look-ahead met it);
  // kDosOk otherwise. Taking it clears it.
  int TakeFailure();

 private:
  enum class Reading { kUndecided, kUtf8, kCp437 };

  // Makes at least `wanted` raw bytes available from pos_ unless the raw
  // reads end first; false when fewer are there.
  bool Fill(std::size_t wanted);
  // At the first byte of 80h or more, within the first 64 KiB: what the rest
  // of them says.
  Reading Decide();
  // Decodes UTF-8 from pos_ into out_, as far as the raw bytes at hand go.
  void DecodeBlock();

  RawRead read_;
  std::vector<uint8_t> buffer_;
  std::size_t pos_ = 0;
  std::size_t len_ = 0;
  uint64_t buffer_offset_ = 0;  // the document's offset of buffer_[0]
  bool raw_ended_ = false;
  int failure_ = 0;
  bool reached_end_ = false;
  Reading reading_ = Reading::kUndecided;
  std::size_t read_size_ = 0;  // of the next raw read, when no more is wanted
  std::vector<uint8_t> out_;   // the characters of a UTF-8 block
  bool keep_origins_ = false;
  std::vector<uint64_t> out_origins_;  // and their origins, when kept
  // What Peek and Next have left of the last block taken, where that block
  // began and its origins.
  const uint8_t* peek_ = nullptr;
  const uint8_t* peek_end_ = nullptr;
  const uint8_t* block_start_ = nullptr;
  BlockOrigins block_origins_;
  BlockOrigins taken_origins_;
};

}  // namespace stylar

/*
 * Checks how DocumentDecoder turns a document's bytes into code page 437 characters. A
 * StringDocument plays the file: its Reader goes to Start, and the decoder then pulls bytes
 * through it as characters are asked for, singly with Peek and Next or in blocks with NextBlock.
 * The same bytes are decoded with reads of several sizes, because where a read happens to end must
 * not show in the result. Other tests count the bytes and reads taken, make a read fail partway,
 * and follow each character back to its offset.
 */
#include "platform/document_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/dos_codes.h"

namespace stylar {
namespace {

// A document held in a string, given in reads of at most `chunk` bytes; a
// read fails, with a disk read error, once `fails_after` bytes have been
// given.
struct StringDocument {
  std::string bytes;
  std::size_t chunk = 1 << 20;
  std::size_t fails_after = std::string::npos;
  // Both the read position and the total handed out, which the tests compare with the amount a
  // decoder should have needed.
  std::size_t given = 0;
  int reads = 0;

  DocumentDecoder::RawRead Reader() {
    // The lambda holds a pointer to this document, so the document must stay in place for as long
    // as a decoder may read from it.
    return [this](uint8_t* buffer, int size, int& count) {
      ++reads;
      // With the default of npos this is never reached. At the end of the bytes the read succeeds
      // with a count of 0 instead.
      if (given >= fails_after) return kDosDiskReadError;
      std::size_t n = std::min({static_cast<std::size_t>(size), chunk, bytes.size() - given});
      // Shortens the last good read so that the failure falls on the exact byte: with fails_after
      // at 5003 and 4096 bytes given, the next read gives at most 907.
      if (fails_after != std::string::npos) n = std::min(n, fails_after - given);
      std::memcpy(buffer, bytes.data() + given, n);
      given += n;
      count = static_cast<int>(n);
      return kDosOk;
    };
  }
};

// The characters of a whole document, read through the decoder.
std::string ReadAll(DocumentDecoder& decoder) {
  std::string text;
  // Peek does not consume, so Next moves on. The int keeps the character FFh (255) apart from the
  // -1 that marks the end.
  for (int c; (c = decoder.Peek()) >= 0; decoder.Next()) text.push_back(static_cast<char>(c));
  return text;
}

std::string Decode(const std::string& bytes, std::size_t chunk = 1 << 20) {
  StringDocument document{bytes, chunk};
  DocumentDecoder decoder;
  decoder.Start(document.Reader());
  return ReadAll(decoder);
}

std::string Hex(const std::string& bytes) {
  std::string out;
  // Two hex digits, a space and the terminating zero. The loop reads unsigned bytes, so 82h prints
  // as 82 and is not sign-extended.
  char piece[4];
  for (unsigned char b : bytes) {
    std::snprintf(piece, sizeof piece, "%02X ", b);
    out += piece;
  }
  return out;
}

// Where two long texts first differ, for a failure message.
std::string FirstDifference(const std::string& got, const std::string& want) {
  // When one text is a prefix of the other, this stops at the shorter one's length; substr accepts
  // that position and gives an empty piece.
  std::size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  return "first difference at " + std::to_string(at) + " of " + std::to_string(got.size()) +
         " (want " + std::to_string(want.size()) + "): " + Hex(got.substr(at, 4)) + "for " +
         Hex(want.substr(at, 4));
}

// Longer than the 64 KiB look-ahead, so whatever follows it in a document lies beyond the bytes
// that decide the encoding.
const std::string kPadding(70000, 'a');

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// The choice covers the whole document: one ill-formed sequence makes every byte pass through
// unchanged, including the well-formed E2 80 99 in "a stray byte early". Without one, that
// sequence becomes an apostrophe.
TEST(DocumentDecoder, ChoosesOncePerDocumentAndReadsItsCharacters) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string text;
  } cases[] = {
      {"ASCII", "Plain text.\r\n\x1A", "Plain text.\r\n\x1A"},
      {"typographic marks",
       "\xE2\x80\x9C"
       "Don\xE2\x80\x99t\xE2\x80\x9D\xE2\x80\x94she said\xE2\x80\xA6 "
       "so\xE2\x80\x93so\xC2\xA0ok",
       "\"Don't\"--she said... so-so ok"},
      {"byte order mark and zero width",
       "\xEF\xBB\xBF"
       "ab\xE2\x80\x8B"
       "c",
       "abc"},
      {"characters of code page 437",
       "r\xC3\xA9sum\xC3\xA9 \xC2\xA3"
       "5 \xE2\x96\x91",
       "r\x82sum\x82 \x9C"
       "5 \xB0"},
      {"characters it lacks", "\xE6\x97\xA5 \xE2\x82\xAC \xE2\x86\x92", "\xFE \xFE \xFE"},
      {"code page 437 accents", "caf\x82 cr\x8Ame", "caf\x82 cr\x8Ame"},
      {"code page 437 box",
       "\xC9\xCD\xCD\xCD\xBB\r\n\xBA x \xBA\r\n\xC8\xCD\xCD\xCD\xBC",
       "\xC9\xCD\xCD\xCD\xBB\r\n\xBA x \xBA\r\n\xC8\xCD\xCD\xCD\xBC"},
      // "─┐" (C4 BF) and "═╗" (CD BB) are valid UTF-8 on their own.
      {"code page 437 corners and accents",
       "\xDA\xC4\xC4\xBF caf\x82\r\n\xCD\xBB",
       "\xDA\xC4\xC4\xBF caf\x82\r\n\xCD\xBB"},
      {"a stray byte early", "\xE9t\xE9 don\xE2\x80\x99t", "\xE9t\xE9 don\xE2\x80\x99t"},
      {"C3 alone", "don\xE2\x80\x99t \xC3", "don\xE2\x80\x99t \xC3"},
      {"E2 80 at the end", "don\xE2\x80\x99t\xE2\x80", "don\xE2\x80\x99t\xE2\x80"},
      {"overlong C0 AF", "don\xE2\x80\x99t \xC0\xAF", "don\xE2\x80\x99t \xC0\xAF"},
      {"surrogate ED A0 80", "don\xE2\x80\x99t \xED\xA0\x80", "don\xE2\x80\x99t \xED\xA0\x80"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Hex(Decode(c.bytes)), Hex(c.text)) << c.name;
    // Reads this short split the three-byte sequences at different places, so the decoder has to
    // carry a partial sequence from one read to the next.
    for (std::size_t chunk : {1, 2, 3, 5})
      EXPECT_EQ(Hex(Decode(c.bytes, chunk)), Hex(c.text)) << c.name << ", reads of " << chunk;
  }
}

// Past the look-ahead the choice stands. In a UTF-8 document a later stray byte passes as itself
// and decoding goes on after it; in a document whose first 64 KiB are ASCII, a later C3 A9 stays
// two characters.
TEST(DocumentDecoder, OnlyTheFirst64KiBDecide) {
  // The cases cut this to place a byte exactly. Three bytes of quote and substr(4) make 65535, so
  // the next byte is the last one inside the look-ahead; substr(1) alone reaches the same place.
  const std::string a64k(kLookAheadBytes, 'a');
  struct Case {
    const char* name;
    std::string bytes;
    std::string text;
  } cases[] = {
      {"UTF-8, then a stray byte later",
       "\xE2\x80\x99" + kPadding + "\xE9\xE2\x80\x99",
       "'" + kPadding + "\xE9'"},
      {"a stray byte at the last place of the 64 KiB",
       "\xE2\x80\x99" + a64k.substr(4) + "\x82\xE2\x80\x99",
       "\xE2\x80\x99" + a64k.substr(4) + "\x82\xE2\x80\x99"},
      {"a lead byte there is a cut sequence",
       "\xE2\x80\x99" + a64k.substr(4) + "\xE9\xE2\x80\x99",
       "'" + a64k.substr(4) + "\xE9'"},
      {"a sequence cut by the end of the 64 KiB",
       a64k.substr(1) + "\xC3\xA9\xE2\x80\x99",
       a64k.substr(1) + "\x82'"},
      {"cut there, and no sequence after all",
       a64k.substr(1) + "\xC3xy",
       a64k.substr(1) + "\xC3xy"},
      {"64 KiB of ASCII first", a64k + "\xC3\xA9", a64k + "\xC3\xA9"},
  };
  for (const Case& c : cases) {
    // Reads of 4093 bytes do not line up with the look-ahead: sixteen full ones give 65488 bytes,
    // 48 short of its end.
    for (std::size_t chunk : {std::size_t{1} << 20, std::size_t{4093}}) {
      const std::string text = Decode(c.bytes, chunk);
      // Compared inside EXPECT_TRUE so that a failure prints only the place of the difference, not
      // two texts of some 70000 characters.
      EXPECT_TRUE(text == c.text) << c.name << ", reads of " << chunk << ": "
                                  << FirstDifference(text, c.text);
    }
  }
}

TEST(DocumentDecoder, ReadsOnlyWhatItIsAskedForAndTheLookAhead) {
  for (const std::string& start : {std::string("ASCII. "), std::string("\xE2\x80\x99 ")}) {
    StringDocument document{start + std::string(1 << 20, 'b')};
    DocumentDecoder decoder;
    decoder.Start(document.Reader());
    // Goes well past either opening, so the next character is one of the b's.
    for (int i = 0; i < 500; ++i) decoder.Next();
    EXPECT_EQ(decoder.Peek(), 'b');
    // Plain ASCII needs no decision, so one small read is enough. The first byte above 7Fh makes
    // the decoder read ahead to judge the encoding.
    const std::size_t most = start[0] == 'A' ? 4096 : kLookAheadBytes + 4096;
    EXPECT_LE(document.given, most) << start;
  }
}

TEST(DocumentDecoder, AFailedReadComesAfterTheCharactersBeforeIt) {
  // The look-ahead meets the failure; the characters before it come first.
  StringDocument document{"\xE2\x80\x99" + kPadding};
  // Three bytes of quote and 5000 of padding, hence the apostrophe and 5000 letters expected
  // below.
  document.fails_after = 5003;
  DocumentDecoder decoder;
  decoder.Start(document.Reader());
  // Nothing has been read yet, so no failure may be pending.
  EXPECT_EQ(decoder.TakeFailure(), kDosOk);
  const std::string text = ReadAll(decoder);
  EXPECT_TRUE(text == "'" + kPadding.substr(0, 5000))
      << FirstDifference(text, "'" + kPadding.substr(0, 5000));
  EXPECT_EQ(decoder.TakeFailure(), kDosDiskReadError);
  EXPECT_EQ(decoder.TakeFailure(), kDosOk) << "taken once";
  EXPECT_EQ(decoder.Peek(), -1);

  decoder.Stop();
  EXPECT_EQ(decoder.Peek(), -1);
  EXPECT_EQ(decoder.TakeFailure(), kDosOk);
}

// The characters of a document taken a block at a time; no block is empty.
std::string ReadBlocks(DocumentDecoder& decoder) {
  std::string text;
  const uint8_t* begin;
  const uint8_t* end;
  // The end is told by a false return alone, so a block that is handed over must hold at least one
  // character.
  while (decoder.NextBlock(begin, end)) {
    EXPECT_LT(begin, end);
    text.append(begin, end);
  }
  return text;
}

TEST(DocumentDecoder, BlocksHoldWhatTheCharactersDo) {
  const std::string a70k(70000, 'a');
  const std::string documents[] = {
      "Plain text.\r\n\x1A",
      Repeat("\xE2\x80\x9C"
             "Don\xE2\x80\x99t\xE2\x80\x9D \xE2\x80\xA6 caf\xC3\xA9 ",
             3000),
      Repeat("\xC9\xCD\xBB \x82t\x82 ", 5000),
      a70k + "\xC3\xA9" + a70k,
      Repeat("\xEF\xBB\xBF", 20000) + "a",  // zero-width characters only, then one
      "\xC3\xA9" + Repeat("b\xC3", 30000),  // stray bytes after the first 64 KiB
  };
  for (const std::string& bytes : documents) {
    // With reads of 3 bytes, each read of the byte order mark document is one whole mark that
    // yields nothing; NextBlock has to read on until the final letter.
    for (std::size_t chunk :
         {std::size_t{1}, std::size_t{3}, std::size_t{4093}, std::size_t{1} << 20}) {
      StringDocument document{bytes, chunk};
      DocumentDecoder decoder;
      decoder.Start(document.Reader());
      const std::string blocks = ReadBlocks(decoder);
      const std::string text = Decode(bytes, chunk);
      EXPECT_TRUE(blocks == text) << bytes.size() << " bytes, reads of " << chunk << ": "
                                  << FirstDifference(blocks, text);
    }
  }
  // Blocks and single characters may be mixed.
  StringDocument document{Repeat("\xE2\x80\x99x", 10000)};
  DocumentDecoder decoder;
  decoder.Start(document.Reader());
  // Next takes the first apostrophe and Peek leaves the x unread, so the blocks must begin with
  // that x.
  decoder.Next();
  EXPECT_EQ(decoder.Peek(), 'x');
  EXPECT_EQ(ReadBlocks(decoder), "x" + Repeat("'x", 9999));
}

// A short sample costs one small read; a long reading goes on in large ones.
TEST(DocumentDecoder, ReadsGrowAsTheReadingGoesOn) {
  StringDocument document{std::string(4 << 20, 'z')};
  DocumentDecoder decoder;
  decoder.Start(document.Reader());
  EXPECT_EQ(decoder.Peek(), 'z');
  EXPECT_EQ(document.given, 4096u);
  EXPECT_EQ(ReadBlocks(decoder).size(), document.bytes.size());
  // Reads of 128 KiB would cover the 4 MiB in 32, and eight more allow for the smaller ones at the
  // start. Reads that stayed at 4096 bytes would take 1024.
  EXPECT_LE(document.reads, (4 << 20) / (128 << 10) + 8);
}

// The two run in parallel: origins[i] is the document offset for text[i].
struct Decoded {
  std::string text;
  std::vector<uint64_t> origins;
};

// The characters of a document and the origin of each, taken a block at a
// time with origins kept.
Decoded DecodeWithOrigins(const std::string& bytes, std::size_t chunk) {
  StringDocument document{bytes, chunk};
  DocumentDecoder decoder;
  decoder.KeepOrigins(true);
  decoder.Start(document.Reader());
  Decoded decoded;
  const uint8_t* begin;
  const uint8_t* end;
  while (decoder.NextBlock(begin, end)) {
    // Describes the block just taken, so it is fetched anew for each one, and At counts from that
    // block's first character.
    const BlockOrigins origins = decoder.TakenOrigins();
    for (const uint8_t* at = begin; at != end; ++at) {
      decoded.text.push_back(static_cast<char>(*at));
      decoded.origins.push_back(origins.At(static_cast<std::size_t>(at - begin)));
    }
  }
  return decoded;
}

// Each character's origin is the offset of the byte its character begins at:
// the characters of one source character share it, a mark that becomes
// nothing leaves a gap, and how the reads are cut changes nothing.
TEST(DocumentDecoder, EachCharacterKeepsTheOffsetItCameFrom) {
  // In the dash case the three-byte dash at offset 1 gives two hyphens that share origin 1. The
  // mark at 5 to 7 gives nothing, so the origins step from 4 for b to 8 for c.
  const struct {
    const char* what;
    std::string bytes;
    std::string text;
    std::vector<uint64_t> origins;
  } cases[] = {
      {"ASCII", "ab\r\nc", "ab\r\nc", {0, 1, 2, 3, 4}},
      {"code page 437", "\xC9\xCD x", "\xC9\xCD x", {0, 1, 2, 3}},
      {"a dash of two, a byte order mark, an accent",
       "a\xE2\x80\x94"
       "b\xEF\xBB\xBF"
       "c\xC3\xA9\n",
       "a--bc\x82\n",
       {0, 1, 1, 4, 8, 9, 11}},
      {"an ellipsis at the start, after a byte order mark",
       "\xEF\xBB\xBF\xE2\x80\xA6x",
       "...x",
       {3, 3, 3, 6}},
      {"a character the PC lacks", "\xF0\x9F\x98\x80!", "\xFE!", {0, 4}},
  };
  for (const auto& c : cases) {
    for (std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{1} << 20}) {
      const Decoded decoded = DecodeWithOrigins(c.bytes, chunk);
      EXPECT_EQ(decoded.text, c.text) << c.what << ", reads of " << chunk;
      EXPECT_EQ(decoded.origins, c.origins) << c.what << ", reads of " << chunk;
    }
  }
  // Long documents: the origins are those of one block, wherever blocks and
  // reads are cut; a stray byte after the first 64 KiB is a character of
  // its own.
  const std::string documents[] = {
      Repeat("caf\xC3\xA9 \xE2\x80\x94 ", 20000),
      kPadding + "\xC3\xA9" + kPadding,
      "\xC3\xA9" + Repeat("b\xC3", 30000),
  };
  for (const std::string& bytes : documents) {
    const Decoded whole = DecodeWithOrigins(bytes, 1 << 20);
    // Equal neighbours are allowed because a dash gives two characters from one offset. ASSERT
    // ends the test at the first bad pair instead of reporting thousands.
    for (std::size_t i = 1; i < whole.origins.size(); ++i) {
      ASSERT_LE(whole.origins[i - 1], whole.origins[i]) << i;
      ASSERT_LT(whole.origins[i], bytes.size()) << i;
    }
    for (std::size_t chunk : {std::size_t{1}, std::size_t{4093}}) {
      const Decoded cut = DecodeWithOrigins(bytes, chunk);
      EXPECT_TRUE(cut.text == whole.text) << FirstDifference(cut.text, whole.text);
      EXPECT_TRUE(cut.origins == whole.origins) << bytes.size() << " bytes, reads of " << chunk;
    }
  }
  // The document is 2 + 60000 = 60002 bytes long, so its last byte, a C3 with nothing after it,
  // sits at offset 60001.
  const Decoded stray = DecodeWithOrigins("\xC3\xA9" + Repeat("b\xC3", 30000), 1 << 20);
  EXPECT_EQ(stray.origins.back(), 60001u);
}

TEST(DocumentDecoder, TellsWhenItReadsUtf8) {
  for (const auto& [bytes, utf8] : std::vector<std::pair<std::string, bool>>{
           {"plain", false}, {"caf\xC3\xA9", true}, {"caf\x82", false}}) {
    StringDocument document{bytes};
    DocumentDecoder decoder;
    decoder.Start(document.Reader());
    // The answer is asked for after the whole text is read. Pure ASCII counts as not UTF-8, since
    // nothing in it called for the choice.
    ReadAll(decoder);
    EXPECT_EQ(decoder.ReadsUtf8(), utf8) << bytes;
  }
}

// The first document is read as code page 437. Had that choice outlived the second Start, the
// accents of the second would come out as two characters each.
TEST(DocumentDecoder, StartsAgainFromTheFirstByte) {
  StringDocument first{"\xE9t\xE9"};
  StringDocument second{"\xC3\xA9t\xC3\xA9"};
  DocumentDecoder decoder;
  decoder.Start(first.Reader());
  EXPECT_EQ(ReadAll(decoder), "\xE9t\xE9");
  decoder.Start(second.Reader());
  EXPECT_EQ(ReadAll(decoder), "\x82t\x82");
}

}  // namespace
}  // namespace stylar

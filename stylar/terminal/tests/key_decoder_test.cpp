#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"
#include "platform/key_codes.h"

namespace stylar {
namespace {

// Feeds the bytes, gives up waiting at the end (the escape delay ran out),
// and returns the decoded key bytes.
std::string Decode(const std::string& bytes, const std::vector<KeyDecoder::Sequence>& extra = {}) {
  KeyDecoder decoder(extra);
  decoder.Feed(bytes);
  decoder.GiveUpWaiting();
  std::string keys;
  while (decoder.HasKey()) keys.push_back(static_cast<char>(decoder.TakeKey().byte));
  return keys;
}

// The keys Esc and an extended key as the decoder hands them on.
const std::string kEsc(1, kKeyEsc);
std::string Ext(uint8_t scan) {
  return std::string(1, char(kExtendedKey)) + static_cast<char>(scan);
}

TEST(KeyDecoder, TerminalFormsBecomeDosKeys) {
  struct Case {
    std::string bytes;
    std::string keys;
  } cases[] = {
      {"a;Z ~", "a;Z ~"},
      {"\r", std::string(1, kKeyEnter)},
      {"\x7f", std::string(1, kKeyBackspace)},
      {"\x08", std::string(1, kKeyBackspace)},
      {std::string("\0H", 2), Ext(kScanCtrlAt) + "H"},  // Ctrl-@, then a plain H (not Up)
      {"\033", kEsc},
      {"\033OP", Ext(kScanF1)},
      {"\033[11~", Ext(kScanF1)},
      {"\033[[A", Ext(kScanF1)},
      {"\033[21~", Ext(kScanF10)},
      {"\033[A\033[B\033[C\033[D",
       Ext(kScanUp) + Ext(kScanDown) + Ext(kScanRight) + Ext(kScanLeft)},
      {"\033OA", Ext(kScanUp)},
      {"\033[H", Ext(kScanHome)},
      {"\033OH", Ext(kScanHome)},
      {"\033[1~", Ext(kScanHome)},
      {"\033[7~", Ext(kScanHome)},
      {"\033[F", Ext(kScanEnd)},
      {"\033OF", Ext(kScanEnd)},
      {"\033[4~", Ext(kScanEnd)},
      {"\033[8~", Ext(kScanEnd)},
      {"\033[5~\033[6~", Ext(kScanPgUp) + Ext(kScanPgDn)},
      {"\033[2~\033[3~", Ext(kScanIns) + Ext(kScanDel)},
      {"\033[1;5F", Ext(kScanCtrlEnd)},
      {"\033[8^", Ext(kScanCtrlEnd)},
      {"\033[1;2A", Ext(kScanUp)},
      {"\033[3;5~", Ext(kScanDel)},
      {"\033[I\033[O", ""},   // focus reports are no keys
      {"\033[99~x", "x"},     // an unknown key is dropped
      {"\033x", kEsc + "x"},  // Esc then a plain key
      {"\033\033[A", kEsc + Ext(kScanUp)},
      {"\033[", kEsc + "["},  // broken off by the escape delay
  };
  for (const Case& c : cases) {
    std::string shown;
    for (unsigned char b : c.bytes) shown += b == kKeyEsc ? std::string("ESC") : std::string(1, b);
    EXPECT_EQ(Decode(c.bytes), c.keys) << shown;
  }
}

// The VT220 function keys by number, each alone and with a modifier (Shift,
// which the PC's key value does not keep).
TEST(KeyDecoder, NumberedFunctionKeysAloneAndModified) {
  const struct {
    const char* number;
    uint8_t scan;
  } cases[] = {
      {"11", kScanF1},
      {"12", kScanF2},
      {"13", kScanF3},
      {"14", kScanF4},
      {"15", kScanF5},
      {"17", kScanF6},
      {"18", kScanF7},
      {"19", kScanF8},
      {"20", kScanF9},
      {"21", kScanF10},
      {"23", kScanF11},
      {"24", kScanF12},
      {"16", 0},
      {"22", 0},
  };
  for (const auto& c : cases) {
    const std::string key = c.scan == 0 ? "" : Ext(c.scan);
    EXPECT_EQ(Decode(std::string("\033[") + c.number + "~"), key) << c.number;
    EXPECT_EQ(Decode(std::string("\033[") + c.number + ";2~"), key) << c.number << ";2";
  }
}

TEST(KeyDecoder, WaitsForTheRestOfASequence) {
  KeyDecoder decoder;
  decoder.Feed("\033");
  EXPECT_FALSE(decoder.HasKey());
  EXPECT_TRUE(decoder.Waiting());
  decoder.Feed("[");
  EXPECT_FALSE(decoder.HasKey());
  decoder.Feed("B");
  ASSERT_TRUE(decoder.HasKey());
  EXPECT_EQ(decoder.TakeKey().byte, kExtendedKey);
  EXPECT_EQ(decoder.TakeKey().byte, kScanDown);
  EXPECT_FALSE(decoder.Waiting());
}

TEST(KeyDecoder, AnEndlessSequenceIsDroppedWithoutWaitingForIt) {
  KeyDecoder decoder;
  decoder.Feed("\033[" + std::string(100000, '1'));
  decoder.Feed("x");
  EXPECT_FALSE(decoder.Waiting());
  std::string keys;
  while (decoder.HasKey()) keys.push_back(static_cast<char>(decoder.TakeKey().byte));
  EXPECT_EQ(keys.find('\033'), std::string::npos);
  EXPECT_EQ(keys.back(), 'x');
}

// A paste arrives as one long read: each key taken from it must not move
// the rest along, or a few MiB take minutes.
TEST(KeyDecoder, ALongBurstDecodesAsItsPartsDo) {
  const std::string part = "text\x7f\xC3\xA9\033[A\033[1;5F\033x\r";
  const std::string part_keys = Decode(part);
  ASSERT_EQ(part_keys,
            "text" + std::string(1, kKeyBackspace) + "\x82" + Ext(kScanUp) + Ext(kScanCtrlEnd) +
                kEsc + "x\r");
  constexpr int kParts = 1 << 17;
  std::string burst;
  for (int i = 0; i < kParts; ++i) burst += part;
  KeyDecoder decoder;
  decoder.Feed(burst);
  EXPECT_FALSE(decoder.Waiting());
  std::string keys;
  keys.reserve(part_keys.size() * kParts);
  while (decoder.HasKey()) keys.push_back(static_cast<char>(decoder.TakeKey().byte));
  ASSERT_EQ(keys.size(), part_keys.size() * kParts);
  for (int i = 0; i < kParts; ++i) {
    ASSERT_EQ(keys.compare(i * part_keys.size(), part_keys.size(), part_keys), 0) << "part " << i;
  }
}

// Each key with the UTF-8 bytes it was typed as, "|" between keys.
std::string DecodeTyped(const std::vector<std::string>& reads) {
  KeyDecoder decoder;
  std::string keys;
  auto take = [&] {
    while (decoder.HasKey()) {
      const KeyByte key = decoder.TakeKey();
      keys += std::string(1, static_cast<char>(key.byte)) + key.typed + "|";
    }
  };
  for (const std::string& read : reads) {
    decoder.Feed(read);
    take();
  }
  decoder.GiveUpWaiting();
  take();
  return keys;
}

TEST(KeyDecoder, ACharacterTypedInUtf8IsOneKeyHoweverItsBytesCome) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string keys;  // each key byte, then the bytes it was typed as
  } cases[] = {
      {"an accent", "\xC3\xA9", "\x82\xC3\xA9|"},
      {"a character code page 437 lacks", "\xE6\x97\xA5", "\xFE\xE6\x97\xA5|"},
      {"a typographic mark", "\xE2\x80\x99", "\xFE\xE2\x80\x99|"},
      {"an arrow, never Esc", "\xE2\x86\x90", "\xFE\xE2\x86\x90|"},
      {"between ASCII",
       "a\xC2\xA3"
       "b",
       "a|\x9C\xC2\xA3|b|"},
      {"four bytes", "\xF0\x9F\x98\x80", "\xFE\xF0\x9F\x98\x80|"},
      {"C3 alone", "\xC3", "\xC3|"},
      {"E2 80, then the delay ran out", "\xE2\x80", "\xE2|\x80|"},
      {"a continuation alone", "\x80", "\x80|"},
      {"overlong C0 AF", "\xC0\xAF", "\xC0|\xAF|"},
      {"surrogate", "\xED\xA0\x80", "\xED|\xA0|\x80|"},
      {"broken by a plain key", "\xC3x", "\xC3|x|"},
      // Then Up: the zero byte of an extended key and its scan code.
      {"broken by an escape sequence", "\xC3\033[A", std::string("\xC3|\0|H|", 6)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeTyped({c.bytes}), c.keys) << c.name;
    // A byte at a time, as a slow terminal may send them.
    std::vector<std::string> bytes;
    for (char b : c.bytes) bytes.emplace_back(1, b);
    EXPECT_EQ(DecodeTyped(bytes), c.keys) << c.name << ", a byte at a time";
  }
}

TEST(KeyDecoder, WaitsForTheRestOfACharacter) {
  KeyDecoder decoder;
  decoder.Feed("\xE2");
  decoder.Feed("\x80");
  EXPECT_FALSE(decoder.HasKey());
  EXPECT_TRUE(decoder.Waiting());
  decoder.Feed("\x94");
  ASSERT_TRUE(decoder.HasKey());
  const KeyByte dash = decoder.TakeKey();
  EXPECT_EQ(dash.byte, 0xFE);
  EXPECT_EQ(dash.typed, "\xE2\x80\x94");
  EXPECT_FALSE(decoder.Waiting());
  decoder.Feed("q");
  const KeyByte q = decoder.TakeKey();
  EXPECT_EQ(q.byte, 'q');
  EXPECT_EQ(q.typed, "") << "a plain key was typed as no character";
}

TEST(KeyDecoder, TheTerminalsOwnSequencesAreKnownToo) {
  EXPECT_EQ(Decode("\033[Zq", {{"\033[Zq", kScanCtrlEnd}}), Ext(kScanCtrlEnd));
  EXPECT_EQ(Decode("\033[11~", {{"\033[11~", 60}}), Ext(kScanF2)) << "the description wins";
}

TEST(Cp437, GlyphsOfTheFramesBlocksAndArrows) {
  struct Case {
    uint8_t ch;
    char32_t code;
  } cases[] = {
      {0x00, U' '},
      {0x10, U'\u25BA'},
      {0x11, U'\u25C4'},
      {0x19, U'\u2193'},
      {0x1D, U'\u2194'},
      {'A', U'A'},
      {0x7F, U'\u2302'},
      {0xB0, U'\u2591'},
      {0xB3, U'\u2502'},
      {0xBA, U'\u2551'},
      {0xC4, U'\u2500'},
      {0xC9, U'\u2554'},
      {0xD9, U'\u2518'},
      {0xDB, U'\u2588'},
      {0xDC, U'\u2584'},
      {0xDF, U'\u2580'},
      {0xE1, U'\u00DF'},
      {0xFF, U'\u00A0'},
  };
  for (const Case& c : cases) EXPECT_EQ(Cp437ToUnicode(c.ch), c.code) << int(c.ch);
  char out[4];
  EXPECT_EQ(EncodeUtf8(U'\u2554', out), 3);
  EXPECT_EQ(std::string(out, 3), "\xE2\x95\x94");
  EXPECT_EQ(EncodeUtf8(U'\u00DF', out), 2);
  EXPECT_EQ(EncodeUtf8(U'x', out), 1);
}

}  // namespace
}  // namespace stylar

/*
 * Checks how bytes sent by a terminal become DOS key bytes, and how code page 437 characters map
 * to Unicode and UTF-8. A key without a character comes out as a zero byte and then its scan code,
 * so one key press may take two TakeKey calls. The table cases run through a helper that also ends
 * the wait for an unfinished escape sequence; the tests about waiting and endless input drive the
 * decoder directly.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"

namespace stylar {
namespace {

// Feeds the bytes, gives up waiting at the end (the escape delay ran out),
// and returns the decoded key bytes.
std::string Decode(const std::string& bytes, const std::vector<KeyDecoder::Sequence>& extra = {}) {
  KeyDecoder decoder(extra);
  decoder.Feed(bytes);
  decoder.GiveUpWaiting();
  std::string keys;
  while (decoder.HasKey()) keys.push_back(static_cast<char>(decoder.TakeKey()));
  return keys;
}

// The zero byte is built with a count because a "\0" literal would convert to an empty string.
// Ext(72) is the two bytes 0 and 72.
std::string Ext(uint8_t scan) { return std::string(1, '\0') + static_cast<char>(scan); }

TEST(KeyDecoder, TerminalFormsBecomeDosKeys) {
  // Different spellings of a key must agree: ESC O P, ESC [ 11 ~ and ESC [ [ A all give 0, 59. A
  // modifier changes the result for Ctrl-End (117), while Shift-Up stays 72.
  struct Case {
    std::string bytes;
    std::string keys;
  } cases[] = {
      {"a;Z ~", "a;Z ~"},
      {"\r", "\r"},
      {"\x7f", "\x08"},
      {"\x08", "\x08"},
      {std::string("\0H", 2), Ext(3) + "H"},  // Ctrl-@, then a plain H (not Up)
      {"\033", "\033"},
      {"\033OP", Ext(59)},
      {"\033[11~", Ext(59)},
      {"\033[[A", Ext(59)},
      {"\033[21~", Ext(68)},
      {"\033[A\033[B\033[C\033[D", Ext(72) + Ext(80) + Ext(77) + Ext(75)},
      {"\033OA", Ext(72)},
      {"\033[H", Ext(71)},
      {"\033OH", Ext(71)},
      {"\033[1~", Ext(71)},
      {"\033[7~", Ext(71)},
      {"\033[F", Ext(79)},
      {"\033OF", Ext(79)},
      {"\033[4~", Ext(79)},
      {"\033[8~", Ext(79)},
      {"\033[5~\033[6~", Ext(73) + Ext(81)},
      {"\033[2~\033[3~", Ext(82) + Ext(83)},
      {"\033[1;5F", Ext(117)},
      {"\033[8^", Ext(117)},
      {"\033[1;2A", Ext(72)},
      {"\033[3;5~", Ext(83)},
      {"\033[I\033[O", ""},  // focus reports are no keys
      {"\033[99~x", "x"},    // an unknown key is dropped
      {"\033x", "\033x"},    // Esc then a plain key
      {"\033\033[A", "\033" + Ext(72)},
      {"\033[", "\033["},  // broken off by the escape delay
  };
  for (const Case& c : cases) {
    std::string shown;
    // Escape bytes are spelled out so that a failure message does not send live sequences to the
    // terminal.
    for (unsigned char b : c.bytes) shown += b == 27 ? std::string("ESC") : std::string(1, b);
    EXPECT_EQ(Decode(c.bytes), c.keys) << shown;
  }
}

TEST(KeyDecoder, WaitsForTheRestOfASequence) {
  KeyDecoder decoder;
  // A lone escape byte may be the Esc key or the start of a sequence, so no key is offered yet.
  decoder.Feed("\033");
  EXPECT_FALSE(decoder.HasKey());
  EXPECT_TRUE(decoder.Waiting());
  decoder.Feed("[");
  EXPECT_FALSE(decoder.HasKey());
  decoder.Feed("B");
  ASSERT_TRUE(decoder.HasKey());
  EXPECT_EQ(decoder.TakeKey(), 0);
  EXPECT_EQ(decoder.TakeKey(), 80);
  EXPECT_FALSE(decoder.Waiting());
}

TEST(KeyDecoder, AnEndlessSequenceIsDroppedWithoutWaitingForIt) {
  KeyDecoder decoder;
  // No final byte ever comes, so a decoder that waited for one would hold back the 'x'. How many
  // digits come out as keys is left open.
  decoder.Feed("\033[" + std::string(100000, '1'));
  decoder.Feed("x");
  EXPECT_FALSE(decoder.Waiting());
  std::string keys;
  while (decoder.HasKey()) keys.push_back(static_cast<char>(decoder.TakeKey()));
  EXPECT_EQ(keys.find('\033'), std::string::npos);
  EXPECT_EQ(keys.back(), 'x');
}

TEST(KeyDecoder, TheTerminalsOwnSequencesAreKnownToo) {
  EXPECT_EQ(Decode("\033[Zq", {{"\033[Zq", 117}}), Ext(117));
  EXPECT_EQ(Decode("\033[11~", {{"\033[11~", 60}}), Ext(60)) << "the description wins";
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
  // Four bytes hold the longest UTF-8 form; the returned count tells how many are used.
  char out[4];
  EXPECT_EQ(EncodeUtf8(U'\u2554', out), 3);
  EXPECT_EQ(std::string(out, 3), "\xE2\x95\x94");
  EXPECT_EQ(EncodeUtf8(U'\u00DF', out), 2);
  EXPECT_EQ(EncodeUtf8(U'x', out), 1);
}

}  // namespace
}  // namespace stylar

/*
 * Feeds a table of byte strings to ReadUtf8Sequence and checks the form, the length and the
 * character it gives back. The rows cover whole sequences, sequences cut off by the end of the
 * data, and bytes that break the rules of UTF-8. Each row is passed with its exact size, so a cut
 * sequence is told from a broken one by where the data stops.
 */
#include "platform/utf8_sequence.h"

#include <gtest/gtest.h>

#include <string>

namespace stylar {
namespace {

TEST(ReadUtf8Sequence, WellFormedCutAndStraySequences) {
  struct Case {
    const char* name;
    std::string bytes;
    Utf8Form form;
    // Cut and invalid rows expect 1 however many bytes they hold: F0 9F 98 gives 1, not 3.
    int length;
    char32_t code;
  } cases[] = {
      {"ASCII", "a", Utf8Form::kValid, 1, U'a'},
      {"two bytes", "\xC3\xA9", Utf8Form::kValid, 2, U'\u00E9'},
      {"three bytes", "\xE2\x80\x99", Utf8Form::kValid, 3, U'\u2019'},
      {"four bytes", "\xF0\x9F\x98\x80", Utf8Form::kValid, 4, U'\U0001F600'},
      {"the last character", "\xF4\x8F\xBF\xBF", Utf8Form::kValid, 4, U'\U0010FFFF'},
      {"only its own bytes", "\xC3\xA9\xC3", Utf8Form::kValid, 2, U'\u00E9'},
      {"C3 alone", "\xC3", Utf8Form::kCut, 1, 0},
      {"E2 80 cut", "\xE2\x80", Utf8Form::kCut, 1, 0},
      {"four bytes cut", "\xF0\x9F\x98", Utf8Form::kCut, 1, 0},
      {"a continuation alone", "\x80", Utf8Form::kInvalid, 1, 0},
      {"overlong C0 AF", "\xC0\xAF", Utf8Form::kInvalid, 1, 0},
      {"overlong C1 BF", "\xC1\xBF", Utf8Form::kInvalid, 1, 0},
      {"overlong E0 80 AF", "\xE0\x80\xAF", Utf8Form::kInvalid, 1, 0},
      {"overlong F0 80 80 AF", "\xF0\x80\x80\xAF", Utf8Form::kInvalid, 1, 0},
      {"surrogate ED A0 80", "\xED\xA0\x80", Utf8Form::kInvalid, 1, 0},
      {"above U+10FFFF", "\xF4\x90\x80\x80", Utf8Form::kInvalid, 1, 0},
      {"F5 and above", "\xF5\x80\x80\x80", Utf8Form::kInvalid, 1, 0},
      {"no continuation", "\xC3x", Utf8Form::kInvalid, 1, 0},
      {"box line of code page 437", "\xC9\xCD", Utf8Form::kInvalid, 1, 0},
      {"box corner of code page 437", "\xC4\xBF", Utf8Form::kValid, 2, U'\u013F'},
  };
  for (const Case& c : cases) {
    const Utf8Sequence s =
        ReadUtf8Sequence(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size());
    EXPECT_EQ(s.form, c.form) << c.name;
    EXPECT_EQ(s.length, c.length) << c.name;
    // A code is compared only for a valid sequence: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
    if (c.form == Utf8Form::kValid) {
      EXPECT_EQ(s.code, c.code) << c.name;
    }
  }
}

}  // namespace
}  // namespace stylar

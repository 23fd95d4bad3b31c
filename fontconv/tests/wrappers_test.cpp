// The outline in each of its Macintosh wrappers: recognised from its
// content, converted exactly as the bare fork, and refused when damaged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converted.h"
#include "crc16.h"
#include "font_fixtures.h"
#include "outline_converter.h"
#include "resource_fork.h"
#include "wrapper_fixtures.h"

namespace fontconv {
namespace {

using test::Convert;
using test::Converted;
using test::PipeOf;

// Builds one example fork, wraps it in many ways and compares what the converter makes of each
// form with what it makes of the bare fork. The damage test spoils the same wrappers, and checks
// both the detailed reason and the one general error that a conversion reports. The last two tests
// go a level lower: hand-written run-length codes are read back through ResourceFork, and the CRC
// routine is held against a bitwise one. Wherever a ResourceFork is used directly, Open comes
// before the wrapper or the bytes are asked for, and the caller closes the stream when it is done
// with them.
ForkWrapper WrapperOf(const std::string& bytes) {
  std::FILE* in = test::StreamOf(bytes);
  ResourceFork fork(in);
  fork.Open();
  const ForkWrapper wrapper = fork.Wrapper();
  std::fclose(in);
  return wrapper;
}

// A small font whose parts hold the bytes that run-length coding and the
// 6-bit groups treat specially: 0x90, runs, and lengths not divisible by 3.
std::string ExampleFork() {
  // The sizes and CRCs in the expected reasons of the damage test come from exactly these bytes: a
  // change here changes the fork's length of 4,384 and its CRC of EB79h, and with them many of
  // those texts.
  std::string binary;
  // 37 and 251 have no common factor, so the values go through all of 0 to 250 before they repeat.
  // Neighbours always differ, which keeps runs out of this stretch, while 0x90 (144) still turns
  // up in each round and needs its escape.
  for (int i = 0; i < 3000; ++i) binary += static_cast<char>(i * 37 % 251);
  // Both runs are longer than the 255 that one count can hold: the 700 bytes are coded as 255, 255
  // and 190, the 300 as 255 and 45. The tail adds a pair of 0x90, coded as 90 00 90 02, and a
  // single 0x90 as the very last byte.
  binary += std::string(700, '\x90') + std::string(300, '\0') + "\x90\x90\x01\x90";
  return test::BuildResourceFork(test::PostResources(
      {"%!PS-AdobeFont-1.0: Example\rcurrentfile eexec\r", binary, "cleartomark\r"}));
}

// One wrapped form of the fork: `name` marks it in failure messages, and `wrapper` is the kind
// that must be recognised from the bytes of `file`.
struct Wrapped {
  const char* name;
  std::string file;
  ForkWrapper wrapper;
};

// Each entry holds the same fork, so all of them must give the same font; only the wrapping
// differs.
std::vector<Wrapped> WrappedForms(const std::string& fork) {
  using test::AppleSingleOf;
  using test::AppleSingleOptions;
  using test::BinHexOf;
  using test::BinHexOptions;
  using test::MacBinaryOf;
  using test::MacBinaryOptions;
  // A data fork moves the resource fork away from its usual place. In MacBinary the 1,000 bytes
  // are padded to 1,024, and with the secondary header's 128 the fork starts at byte 128 + 128 +
  // 1,024 = 1,280 instead of 128.
  const std::string data(1000, 'd');
  // The line lengths matter because the 6-bit characters come in groups of four. After the opening
  // colon, lines of 64 always break behind the third character of a group, while lines of 63 move
  // the break by one place each time, so that it falls at every position in a group.
  return {
      {"MacBinary I", MacBinaryOf(fork, MacBinaryOptions().Version(1)), ForkWrapper::kMacBinary},
      {"MacBinary II", MacBinaryOf(fork), ForkWrapper::kMacBinary},
      {"MacBinary III", MacBinaryOf(fork, MacBinaryOptions().Version(3)), ForkWrapper::kMacBinary},
      {"MacBinary II, data fork and secondary header",
       MacBinaryOf(fork, MacBinaryOptions().DataFork(data).Secondary("2nd")),
       ForkWrapper::kMacBinary},
      {"AppleSingle 2",
       AppleSingleOf(fork, AppleSingleOptions().DataFork(data)),
       ForkWrapper::kAppleSingle},
      {"AppleSingle 1",
       AppleSingleOf(fork, AppleSingleOptions().Version(1)),
       ForkWrapper::kAppleSingle},
      {"AppleSingle, fork first",
       AppleSingleOf(fork, AppleSingleOptions().DataFork(data).ForkFirst()),
       ForkWrapper::kAppleSingle},
      {"AppleDouble 2",
       AppleSingleOf(fork, AppleSingleOptions().Double()),
       ForkWrapper::kAppleDouble},
      {"AppleDouble 1",
       AppleSingleOf(fork, AppleSingleOptions().Double().Version(1)),
       ForkWrapper::kAppleDouble},
      {"BinHex, CR", BinHexOf(fork), ForkWrapper::kBinHex},
      {"BinHex, LF, data fork",
       BinHexOf(fork, BinHexOptions().DataFork(data).LineEnd("\n")),
       ForkWrapper::kBinHex},
      {"BinHex, CR LF", BinHexOf(fork, BinHexOptions().LineEnd("\r\n")), ForkWrapper::kBinHex},
      {"BinHex without the leading line",
       BinHexOf(fork, BinHexOptions().NoLeadingLine()),
       ForkWrapper::kBinHex},
      {"BinHex in one line", BinHexOf(fork, BinHexOptions().LineLength(0)), ForkWrapper::kBinHex},
      {"BinHex in lines of 63",
       BinHexOf(fork, BinHexOptions().LineLength(63)),
       ForkWrapper::kBinHex},
      {"BinHex without runs", BinHexOf(fork, BinHexOptions().NoRuns()), ForkWrapper::kBinHex},
      {"BinHex after blank lines and spaces",
       "\n\r\n  \t" + BinHexOf(fork, BinHexOptions().LineEnd("\n ")),
       ForkWrapper::kBinHex},
  };
}

TEST(Wrappers, EachConvertsByteForByteAsTheBareFork) {
  const std::string fork = ExampleFork();
  // The fork must count as bare before it is wrapped, or the comparisons below would have no plain
  // form to stand on.
  ASSERT_EQ(WrapperOf(fork), ForkWrapper::kBare);
  for (const auto mode : {OutlineMode::kBinary, OutlineMode::kAscii}) {
    // The yardstick is made once for each mode, and the test stops if this conversion fails, since
    // there is then no font to compare with.
    const Converted bare = Convert(test::StreamOf(fork), mode);
    ASSERT_EQ(bare.outcome, Outcome::kDone);
    for (const Wrapped& w : WrappedForms(fork)) {
      EXPECT_EQ(WrapperOf(w.file), w.wrapper) << w.name;
      const Converted file = Convert(test::StreamOf(w.file), mode);
      EXPECT_EQ(file.outcome, Outcome::kDone) << w.name << file.errors;
      // Compared inside EXPECT_TRUE so that a mismatch prints the form's name and not two whole
      // fonts.
      EXPECT_TRUE(file.font == bare.font) << w.name;
      // From a pipe, which cannot seek past a data fork or back to a start.
      const Converted piped = Convert(PipeOf(w.file), mode);
      EXPECT_EQ(piped.outcome, Outcome::kDone) << w.name << piped.errors;
      EXPECT_TRUE(piped.font == bare.font) << w.name;
    }
  }
}

// `bytes` with the byte at `at` (from the end when negative) changed.
std::string Flipped(std::string bytes, long at) {
  // XOR with a mask that is not zero always changes the byte, and flipping twice restores it. The
  // mask shows in the expected texts: a stored CRC of 3309h becomes 6909h when its high byte is
  // flipped. An `at` of -1 gives the last byte.
  bytes[at < 0 ? bytes.size() + at : at] ^= 0x5A;
  return bytes;
}

// A MacBinary file cut to 100 bytes no longer holds its whole header, so it is judged as a bare
// fork: its first four bytes, 00 0B and the letters Ti, are then read as the data area offset
// B5469h.
std::string Cut(const std::string& bytes, std::size_t keep) { return bytes.substr(0, keep); }

TEST(Wrappers, DamagedOnesAreRefusedAsAnInvalidFontWithTheirReason) {
  using test::AppleSingleOf;
  using test::AppleSingleOptions;
  using test::BigEndian32;
  using test::BinHexData;
  using test::BinHexOf;
  using test::BinHexOptions;
  using test::BinHexTextOf;
  using test::MacBinaryOf;
  using test::MacBinaryOptions;
  const std::string fork = ExampleFork();
  const std::string mac = MacBinaryOf(fork);
  std::string mac_longer = mac;
  // The fork is padded by 96 bytes to a multiple of 128, so a length only slightly too large would
  // still fit in the file. With 200 more, 128 + 4,584 goes past the 4,608 bytes there are.
  mac_longer.replace(87, 4, BigEndian32(static_cast<std::uint32_t>(fork.size() + 200)));
  // The CRC covers the first 124 bytes, the lengths among them. It is made anew so that the case
  // is refused for its length and not for its CRC.
  mac_longer.replace(124, 2, test::BigEndian16(test::Crc16Of(mac_longer.substr(0, 124))));
  std::string mac_beyond = mac;
  mac_beyond.replace(83, 4, BigEndian32(0x7FFFFF00));  // a data fork beyond the file
  mac_beyond.replace(124, 2, test::BigEndian16(test::Crc16Of(mac_beyond.substr(0, 124))));
  const std::string single = AppleSingleOf(fork);
  // The entry table starts at byte 26 and has 12 bytes for each entry: id, offset, length. Three
  // entries come before the fork's, so its offset is at 26 + 36 + 4 and its length at 26 + 36 + 8.
  // The fork ends the file, so one byte more is already too long.
  std::string single_beyond = single;
  single_beyond.replace(
      26 + 3 * 12 + 8, 4, BigEndian32(static_cast<std::uint32_t>(fork.size() + 1)));
  // The header and four entries take 26 + 48 = 74 bytes, so an offset of 20 points back into them.
  std::string single_inside = single;
  single_inside.replace(26 + 3 * 12 + 4, 4, BigEndian32(20));
  // The version is the four bytes from byte 4, 00 02 00 00; changing the second one makes it
  // 00030000h.
  std::string single_version = single;
  single_version[5] = 3;
  const std::string data = BinHexData(fork);
  // Where the header CRC starts: the name's length byte, the 11 letters of the default name, and
  // 19 bytes of fixed fields with the zero after the name. With an empty data fork its CRC is at
  // `header` + 2 and the resource fork at `header` + 4.
  const std::size_t header = 1 + 11 + 19;
  // All three CRCs fit their parts here, which leaves the zero length as the only ground for
  // refusal.
  std::string no_resource = BinHexData("");

  const struct {
    const char* name;
    std::string file;
    std::string reason;  // the script form's, read from a file
  } cases[] = {
      {"MacBinary II with a bad CRC",
       Flipped(mac, 124),
       "MacBinary header CRC is 6909h, computed 3309h"},
      {"MacBinary II, a header byte changed",
       Flipped(mac, 70),
       "MacBinary header CRC is 3309h, computed A246h"},
      {"MacBinary without a resource fork",
       MacBinaryOf("", MacBinaryOptions().DataFork(fork)),
       "the MacBinary file has no resource fork (its length is 0)"},
      {"MacBinary fork longer than the file",
       mac_longer,
       "the MacBinary resource fork (length 4,584 at byte 128) runs past the end of the file "
       "(4,608 bytes)"},
      {"MacBinary data fork beyond the file",
       mac_beyond,
       "the MacBinary resource fork (length 4,384 at byte 2,147,483,520) runs past the end of the "
       "file (4,608 bytes)"},
      {"MacBinary cut inside the fork",
       Cut(mac, 128 + 4000),
       "the MacBinary resource fork (length 4,384 at byte 128) runs past the end of the file "
       "(4,128 bytes)"},
      {"MacBinary header cut short", Cut(mac, 100), "the data area offset B5469h is above FFFFh"},
      {"AppleSingle without entry 2",
       AppleSingleOf(fork, AppleSingleOptions().NoFork()),
       "the AppleSingle file has no resource fork (no entry 2)"},
      {"AppleDouble without entry 2",
       AppleSingleOf(fork, AppleSingleOptions().Double().NoFork()),
       "the AppleDouble file has no resource fork (no entry 2)"},
      {"AppleSingle with an empty fork",
       AppleSingleOf(""),
       "the AppleSingle resource fork is empty"},
      {"AppleSingle fork beyond the file",
       single_beyond,
       "the AppleSingle resource fork (length 4,385 at byte 117) runs past the end of the file "
       "(4,501 bytes)"},
      {"AppleSingle fork inside the header",
       single_inside,
       "the AppleSingle resource fork at byte 20 lies inside the header and its entry table (74 "
       "bytes)"},
      {"AppleSingle version 3",
       single_version,
       "AppleSingle version is 00030000h; only 00010000h and 00020000h are known"},
      {"AppleSingle cut in the entry table",
       Cut(single, 40),
       "the file ends inside the AppleSingle entry table (entry 2 of 4)"},
      {"AppleSingle cut inside the fork",
       Cut(single, single.size() - 100),
       "the AppleSingle resource fork (length 4,384 at byte 117) runs past the end of the file "
       "(4,401 bytes)"},
      {"AppleSingle cut in the fork's map",
       Cut(single, single.size() - 10),
       "the AppleSingle resource fork (length 4,384 at byte 117) runs past the end of the file "
       "(4,491 bytes)"},
      {"MacBinary cut in the fork's map",
       Cut(mac, mac.size() - (mac.size() - 128 - fork.size()) - 10),
       "the MacBinary resource fork (length 4,384 at byte 128) runs past the end of the file "
       "(4,502 bytes)"},
      {"BinHex with a bad header CRC",
       BinHexTextOf(Flipped(data, header)),
       "BinHex header CRC is 041Ah, computed 5E1Ah"},
      {"BinHex with a changed name",
       BinHexTextOf(Flipped(data, 3)),
       "BinHex header CRC is 5E1Ah, computed FE98h"},
      {"BinHex with a bad data fork CRC",
       BinHexTextOf(Flipped(data, header + 2)),
       "BinHex data fork CRC is 5A00h, computed 0000h"},
      {"BinHex with a bad resource fork CRC",
       BinHexTextOf(Flipped(data, -1)),
       "BinHex resource fork CRC is EB23h, computed EB79h"},
      {"BinHex with a changed fork byte",
       BinHexTextOf(Flipped(data, header + 4 + 500)),
       "BinHex resource fork CRC is EB79h, computed F414h"},
      {"BinHex without a resource fork",
       BinHexTextOf(no_resource),
       "the BinHex file has no resource fork (its length is 0)"},
      {"BinHex cut short",
       Cut(BinHexOf(fork), 3000),
       "the BinHex data ends inside the resource fork (length 4,384), at the end of the file"},
      {"BinHex cut before its last CRC",
       BinHexTextOf(data.substr(0, data.size() - 1)),
       "the BinHex data ends before the resource fork CRC, at its closing colon"},
      {"BinHex with a character outside the alphabet",
       Flipped(BinHexOf(fork), 2000),
       "the BinHex data ends inside the resource fork (length 4,384), at a character outside the "
       "BinHex alphabet (byte 2,000)"},
      {"BinHex with a run and no byte before it",
       "(This file must be converted with BinHex 4.0)\r:" + test::SixBitText("\x90\x05") + ":",
       "the BinHex data ends inside its header, at a run-length code with no byte before it"},
      {"BinHex with no colon",
       "(This file must be converted with BinHex 4.0)\r\r",
       "no colon opens the BinHex data"},
      {"BinHex under another leading line",
       "(This file must be read otherwise)\r:" + BinHexOf(fork, BinHexOptions().NoLeadingLine()),
       "the first line of the BinHex text is not \"(This file must be converted with BinHex "
       "4.0)\""},
      {"blanks only", "\r\n  \r\n", "no colon opens the BinHex data"},
  };
  for (const auto& c : cases) {
    // The detailed reason is checked here once; the conversions below give the same short error
    // line whatever the damage was.
    EXPECT_EQ(test::RefusalOf(c.file), c.reason) << c.name;
    for (const auto mode : {OutlineMode::kBinary, OutlineMode::kAscii}) {
      const Converted file = Convert(test::StreamOf(c.file), mode);
      EXPECT_EQ(file.outcome, Outcome::kRefused) << c.name;
      EXPECT_EQ(file.errors, "ERROR - INVALID FONT FORMAT\n") << c.name;
      if (c.file.size() < 60000) {
        // Through a pipe only the outcome is compared, as the reasons in the table are those for a
        // file, whose size many of them quote.
        EXPECT_EQ(Convert(PipeOf(c.file), mode).outcome, Outcome::kRefused) << c.name;
      }
    }
  }
}

// The codes are written by hand because RunLengthCoded never makes some of them, such as a run of
// one or a second run directly after a first.
TEST(Wrappers, BinHexRunLengthCoding) {
  // The decoded data as coded bytes: what each form of run gives.
  const struct {
    const char* name;
    // Given with an explicit length, since a zero byte would end a plain literal early. Each
    // starts with a byte of its own or an escaped 0x90, so no run reaches back into the CRC before
    // the fork.
    std::string coded;
    // A count includes the byte already written: in C 90 03 90 02 the first run makes three of the
    // one C, and the second adds one more, which gives CCCC.
    std::string decoded;
  } cases[] = {
      {"a run counts the byte itself", std::string("A\x90\x04", 3), "AAAA"},
      {"a run of one", std::string("A\x90\x01", 3), "A"},
      {"0x90 0 is 0x90", std::string("\x90\x00", 2), "\x90"},
      {"a run of 0x90", std::string("\x90\x00\x90\x03", 4), "\x90\x90\x90"},
      {"a byte then 0x90", std::string("B\x90\x00", 3), "B\x90"},
      {"a run after a run", std::string("C\x90\x03\x90\x02", 5), "CCCC"},
      {"the longest run", std::string("D\x90\xFF", 3), std::string(255, 'D')},
  };
  for (const auto& c : cases) {
    // The header and the empty data fork's CRC before the fork, as the
    // fork's own CRC after it, without runs.
    const std::string data = test::BinHexData(c.decoded);
    // Header 31, its CRC 2, the empty data fork's CRC 2: the fork starts at byte 35. This holds
    // only for the default name of 11 letters and an empty data fork.
    const std::size_t fork_start = 1 + 11 + 19 + 2 + 2;
    // The frame around the fork is coded without runs but with its escapes, since a 0x90 in a CRC
    // would otherwise be taken for a run. The only runs in the text are those of the case.
    const std::string coded = test::RunLengthCoded(data.substr(0, fork_start), false) + c.coded +
                              test::RunLengthCoded(data.substr(data.size() - 2), false);
    std::FILE* in = test::StreamOf(":" + test::SixBitText(coded) + ":");
    ResourceFork fork(in);
    ASSERT_TRUE(fork.Open()) << c.name;
    // Room for ten bytes more than expected, so that a run decoded too long shows up as extra
    // bytes and is not cut to the right length.
    std::string got(c.decoded.size() + 10, '\0');
    got.resize(fork.Bytes().Read(reinterpret_cast<std::uint8_t*>(got.data()), got.size()));
    EXPECT_TRUE(got == c.decoded) << c.name << ": " << test::HexOf(got);
    EXPECT_TRUE(fork.Bytes().CheckRest()) << c.name;
    std::fclose(in);
  }
}

TEST(Crc16, IsXmodemWhereverTheBytesAreCut) {
  const auto crc_of = [](const std::string& bytes) {
    return UpdateCrc16(0, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  };
  // 31C3h is the published check value of CRC-16/XMODEM for these nine digits.
  EXPECT_EQ(crc_of("123456789"), 0x31C3);
  std::string bytes;
  for (int i = 0; i < 40; ++i) {
    // A cut at 0 makes the first part empty, and a cut at the full length the second, so parts
    // without bytes must leave the CRC unchanged.
    for (std::size_t cut = 0; cut <= bytes.size(); cut += 3) {
      const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
      // The first part's result is the start value of the second. This works because the CRC
      // starts at 0 and nothing is done to it at the end.
      const std::uint16_t split =
          UpdateCrc16(UpdateCrc16(0, data, cut), data + cut, bytes.size() - cut);
      ASSERT_EQ(split, test::Crc16Of(bytes)) << bytes.size() << " cut at " << cut;
    }
    // Added after the checks, so the first round tests an empty string and the last one 39 bytes.
    bytes += static_cast<char>(i * 89 + 7);
  }
}

}  // namespace
}  // namespace fontconv

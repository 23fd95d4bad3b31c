/*
 * Builds resource forks in memory, converts them to PFB or to hex text, and compares the output
 * byte for byte, along with the outcome and the error text. Convert runs the whole path and
 * collects all three; RefusalOf gives the detailed reason for a refusal. Some tests call
 * ConvertOutline or ConvertFontOutline directly, because they need a particular stream: a full
 * device, a pipe, or an output treated as unable to seek. Expected positions follow from the
 * fork's layout, where each resource takes 6 bytes of head plus its content, starting at byte 256
 * unless a test says otherwise.
 */
#include "outline_converter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "converted.h"
#include "font_fixtures.h"

namespace fontconv {
namespace {

using test::Convert;
using test::Resource;

// Content of `size` bytes that differ from resource to resource.
std::string Filler(std::size_t size, char seed) {
  std::string bytes(size, '\0');
  // The cast keeps the low 8 bits, and as 7 is odd the pattern repeats only after 256 bytes.
  // Pieces of 256 bytes or more therefore hold every byte value, line ends and NUL included, so a
  // conversion that altered any of them in clear text would show.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(seed + i * 7);
  return bytes;
}

// The font of ASCII 1000 and 300, binary 2000, 2000 and 800, ASCII 532.
std::vector<Resource> ExampleResources() {
  // Neighbours of the same type have to be joined into one part: the three parts come to 1300,
  // 4800 and 532 bytes.
  return {{1, Filler(1000, 'a')},
          {1, Filler(300, 'b')},
          {2, Filler(2000, 1)},
          {2, Filler(2000, 2)},
          {2, Filler(800, 3)},
          {1, Filler(532, 'c')}};
}

TEST(ConvertOutline, BinaryExampleGivesThreeSegmentsAndTheEndMarker) {
  const auto r = ExampleResources();
  const auto result = Convert(test::BuildResourceFork(r), OutlineMode::kBinary);
  ASSERT_EQ(result.outcome, Outcome::kDone) << result.errors;
  const std::string& pfb = result.font;
  // Three 6-byte segment headers, 1300 + 4800 + 532 bytes of content and the 2-byte end marker
  // make 6652. The second header thus stands at 6 + 1300 = 1306 and the third at 1312 + 4800 =
  // 6112.
  ASSERT_EQ(pfb.size(), 6652u);
  EXPECT_EQ(pfb.substr(0, 2), "\x80\x01");
  EXPECT_EQ(test::DoubleWord(pfb, 2), 1300u);
  EXPECT_EQ(pfb.substr(6, 1300), r[0].content + r[1].content);
  EXPECT_EQ(pfb.substr(1306, 2), "\x80\x02");
  EXPECT_EQ(test::DoubleWord(pfb, 1308), 4800u);
  EXPECT_EQ(pfb.substr(1312, 4800), r[2].content + r[3].content + r[4].content);
  EXPECT_EQ(pfb.substr(6112, 2), "\x80\x01");
  EXPECT_EQ(test::DoubleWord(pfb, 6114), 532u);
  EXPECT_EQ(pfb.substr(6118, 532), r[5].content);
  EXPECT_EQ(pfb.substr(6650), "\x80\x03");
  EXPECT_EQ(result.errors, "");
}

TEST(ConvertOutline, AsciiExampleGivesHexDigitsInOneRun) {
  const auto r = ExampleResources();
  const auto result = Convert(test::BuildResourceFork(r), OutlineMode::kAscii);
  ASSERT_EQ(result.outcome, Outcome::kDone) << result.errors;
  // Only the binary part doubles: 1300 + 2 * 4800 + 532 = 11432. A line break put between the
  // digits would change the size.
  ASSERT_EQ(result.font.size(), 11432u);
  EXPECT_EQ(result.font,
            r[0].content + r[1].content + test::HexOf(r[2].content + r[3].content + r[4].content) +
                r[5].content);
}

TEST(ConvertOutline, HexDigitsAreCapitalsHighHalfFirst) {
  // The explicit length 4 keeps the NUL byte in the string, which would otherwise end there. A
  // zero byte must still give two digits, 00.
  const std::string fork = test::BuildResourceFork(
      {{1, "%!\r"}, {2, std::string("\x0A\xFF\x00\x9c", 4)}, {1, "\rcleartomark\r"}});
  EXPECT_EQ(Convert(fork, OutlineMode::kAscii).font, "%!\r0AFF009C\rcleartomark\r");
}

TEST(ConvertOutline, CommentBeforeTheBinaryPartIsCopiedAsClearText) {
  // The comment's 7 bytes and the text's 4 share one segment, hence the length 0Bh (11).
  const std::string fork =
      test::BuildResourceFork({{0, "comment"}, {1, "text"}, {2, "BIN"}, {1, "end"}});
  const auto pfb = Convert(fork, OutlineMode::kBinary).font;
  EXPECT_EQ(pfb,
            std::string("\x80\x01\x0B\0\0\0", 6) + "commenttext" +
                std::string("\x80\x02\x03\0\0\0", 6) + "BIN" +
                std::string("\x80\x01\x03\0\0\0", 6) + "end\x80\x03");
  EXPECT_EQ(Convert(fork, OutlineMode::kAscii).font, "commenttext42494Eend");
}

TEST(ConvertOutline, CommentAfterBinaryDataSkipsToTheClosingText) {
  // The resources behind the comment are not tested, whatever their type.
  const std::string fork = test::BuildResourceFork(
      {{1, "text"}, {2, "AB"}, {0, "note"}, {2, "skipped"}, {9, "odd"}, {1, "end"}, {2, "never"}});
  // From the comment on, resources are passed over until one of type 1, so neither "skipped" nor
  // the type 9 reaches the output. The first type 1 found ends the font, and "never" stays unread.
  const auto ascii = Convert(fork, OutlineMode::kAscii);
  EXPECT_EQ(ascii.outcome, Outcome::kDone);
  EXPECT_EQ(ascii.font, "text4142end");
  const auto pfb = Convert(fork, OutlineMode::kBinary);
  EXPECT_EQ(pfb.font,
            std::string("\x80\x01\x04\0\0\0", 6) + "text" + std::string("\x80\x02\x02\0\0\0", 6) +
                "AB" + std::string("\x80\x01\x03\0\0\0", 6) + "end\x80\x03");
}

TEST(ConvertOutline, ResourcesAfterTheClosingTextAreNeverRead) {
  // Behind the closing text: a bad type, a bad length, then the file ends.
  std::string fork = test::BuildResourceFork({{1, "a"}, {2, "b"}, {1, "c"}, {7, "x"}});
  // The garbage comes behind the map that BuildResourceFork appends. Reading on after "c" would
  // meet the type 7 resource first and turn the result into a refusal.
  fork += "\xFF\xFF\xFF\xFF garbage";
  const auto result = Convert(fork, OutlineMode::kAscii);
  EXPECT_EQ(result.outcome, Outcome::kDone);
  EXPECT_EQ(result.font, "a62c");
}

// A PFB opens with a text segment even when there is no clear text: its header is then written
// with length 0, and the binary segment follows directly.
TEST(ConvertOutline, BinaryPartWithoutClearTextBeforeItStillBecomesItsOwnSegment) {
  const struct {
    const char* name;
    std::vector<Resource> resources;
    std::string ascii;
    std::string first_segment;
  } cases[] = {
      {"binary first", {{2, "AB"}, {1, "end"}}, "4142end", ""},
      {"comment then binary", {{0, "c"}, {2, "AB"}, {1, "end"}}, "c4142end", "c"},
  };
  for (const auto& c : cases) {
    const std::string fork = test::BuildResourceFork(c.resources);
    EXPECT_EQ(Convert(fork, OutlineMode::kAscii).font, c.ascii) << c.name;
    const auto pfb = Convert(fork, OutlineMode::kBinary).font;
    EXPECT_EQ(pfb, test::BuildPfb({c.first_segment, "AB", "end"})) << c.name;
  }
}

// As t1mac writes a font whose binary part runs to its trailing zeros.
TEST(ConvertOutline, AnEndOfFontResourceRightAfterTheBinaryPartEndsTheFont) {
  // The cut keeps the header area and three whole resources (10 bytes for "text", 8 each for "AB"
  // and "CD") and drops the map, so that the next entry can be appended right behind them.
  const std::string front =
      test::BuildResourceFork({{1, "text"}, {2, "AB"}, {2, "CD"}}).substr(0, 256 + 10 + 8 + 8);
  // The closing segment is written even when it is empty, as a header with length 0 ahead of the
  // end marker.
  const std::string empty_trailer = test::BuildPfb({"text", "ABCD", ""});
  const struct {
    const char* name;
    std::string fork;
    std::string pfb;
    std::string hex;
  } cases[] = {
      {"an empty end-of-font resource",
       front + test::ResourceEntry({5, ""}),
       empty_trailer,
       "text41424344"},
      // Its content is never read: here the input ends inside it.
      {"a cut end-of-font resource",
       front + test::BigEndian32(0xFFFF) + '\x05' + '\0',
       empty_trailer,
       "text41424344"},
      {"after a comment it is passed over",
       test::BuildResourceFork({{1, "text"}, {2, "AB"}, {0, "c"}, {5, ""}, {1, "end"}}),
       test::BuildPfb({"text", "AB", "end"}),
       "text4142end"},
  };
  for (const auto& c : cases) {
    const auto pfb = Convert(c.fork, OutlineMode::kBinary);
    EXPECT_EQ(pfb.outcome, Outcome::kDone) << c.name;
    EXPECT_EQ(pfb.errors, "") << c.name;
    EXPECT_EQ(pfb.font, c.pfb) << c.name;
    const auto hex = Convert(c.fork, OutlineMode::kAscii);
    EXPECT_EQ(hex.outcome, Outcome::kDone) << c.name;
    EXPECT_EQ(hex.font, c.hex) << c.name;
    // Lengths measured in a first pass give the same file.
    std::FILE* in = test::StreamOf(c.fork);
    std::FILE* out = std::tmpfile();
    // The `false` says that the output cannot be sought back, so the lengths come from a first
    // pass. That pass has to end at the same resource as the writing pass, also where the input
    // stops inside the type 5 resource.
    EXPECT_EQ(ConvertFontOutline(in, out, OutlineMode::kBinary, false), Outcome::kDone) << c.name;
    std::fclose(in);
    EXPECT_EQ(test::DrainAndClose(out), c.pfb) << c.name;
  }
}

TEST(ConvertOutline, LengthsOf32768AndMoreAreAccepted) {
  const std::string big = Filler(40000, 5);
  const std::vector<Resource> resources = {{1, "text"}, {2, big}, {1, "end"}};
  // Both numbers exceed what a signed 16-bit value holds: the length field is 40,002 with its two
  // type bytes, and the data area starts at 33,000. Reading either as signed would make it
  // negative.
  const auto result = Convert(test::BuildResourceFork(resources, 33000), OutlineMode::kBinary);
  EXPECT_EQ(result.outcome, Outcome::kDone);
  EXPECT_EQ(result.font, test::BuildPfb({"text", big, "end"}));
}

TEST(ConvertOutline, MalformedForksAreRefusedWithTheirReason) {
  const std::string good = test::BuildResourceFork({{1, "text"}, {2, "AB"}, {1, "end"}});
  std::string bad_offset = good;
  // The offset goes from 100h to 10100h. The script form takes a file that starts this way for
  // MacBinary, which is why its reason speaks of a missing resource fork.
  bad_offset[1] = 1;
  std::string bad_length = good;
  // The length was 6, for "text" and the two type bytes; with the high byte set it reads
  // 01000006h, or 16,777,222.
  bad_length[256] = 1;  // the first resource's length
  std::string bad_type = good;
  bad_type[256 + 4] = 3;
  std::string short_length = good;
  short_length[256 + 3] = 1;  // length 1: less than the type bytes
  // The positions in the reasons are sums of entry sizes. "text" fills bytes 256 to 265, so
  // resource 2 starts at 266; one-letter resources take 7 bytes, so three of them end at 277 and
  // four at 284. Where a case needs the input to end there, substr also removes the map, whose
  // bytes would otherwise be read as another resource.
  const struct {
    const char* name;
    std::string fork;
    std::string reason;  // the script form's
  } cases[] = {
      {"empty file", "", "the input is empty"},
      {"first two bytes not zero",
       bad_offset,
       "the MacBinary file has no resource fork (its length is 0)"},
      {"offset only",
       good.substr(0, 4),
       "the data area offset 100h lies past the end of the file (4 bytes)"},
      {"offset past the end",
       test::BigEndian32(60000),
       "the data area offset EA60h lies past the end of the file (4 bytes)"},
      {"resource length high word",
       bad_length,
       "resource 1 at byte 256 has length 16,777,222; at most 65,535 is allowed"},
      {"resource type 3",
       bad_type,
       "resource 1 at byte 256 has type 3; only 0, 1 and 2 are allowed here"},
      {"resource length below 2",
       short_length,
       "resource 1 at byte 256 has length 1, too short for its type"},
      {"ends inside a resource head",
       good.substr(0, 256 + 5),
       "the input ends inside the head of resource 1 (at byte 256)"},
      {"ends inside binary content",
       good.substr(0, 256 + 10 + 7),
       "the input ends inside resource 2 (length 4 at byte 266)"},
      {"ends before the closing text",
       test::BuildResourceFork({{1, "a"}, {2, "b"}, {2, "c"}}).substr(0, 256 + 21),
       "the input ends after resource 3 (at byte 277), before the closing clear text"},
      {"comment skip reaches the end",
       test::BuildResourceFork({{1, "a"}, {2, "b"}, {0, "c"}, {2, "d"}}).substr(0, 256 + 28),
       "the input ends after resource 4 (at byte 284), before the closing clear text"},
      {"skipped length points past the end",
       test::BuildResourceFork({{1, "a"}, {2, "b"}, {0, "c"}}).substr(0, 256 + 21) +
           std::string("\x7F\xFF\xFF\xFF\x02\x00", 6),
       "the input ends inside resource 4 (length 2,147,483,647 at byte 277)"},
      {"closing length points past the end",
       test::BuildResourceFork({{1, "a"}, {2, "b"}}).substr(0, 256 + 14) +
           std::string("\x00\x00\x7F\xFF\x01\x00tail", 10),
       "the input ends inside resource 3 (length 32,767 at byte 270)"},
      {"offset past the end, in a fork of 300 bytes",
       test::BigEndian32(0x7000) + std::string(296, '\0'),
       "the data area offset 7000h lies past the end of the file (300 bytes)"},
      {"ends at the data area",
       test::BigEndian32(16) + std::string(12, '\0'),
       "the input ends at the data area (byte 16), before the first resource"},
      {"ends before the binary part",
       good.substr(0, 256 + 10),
       "the input ends after resource 1 (at byte 266), before the binary part"},
      {"an end-of-font resource before the binary part",
       test::BuildResourceFork({{1, "text"}, {5, ""}, {2, "AB"}, {1, "end"}}),
       "resource 2 at byte 266 has type 5; only 0, 1 and 2 are allowed here"},
      {"an end-of-font resource first",
       test::BuildResourceFork({{5, ""}, {1, "end"}}),
       "resource 1 at byte 256 has type 5; only 0, 1 and 2 are allowed here"},
      {"a resource of type 9 far into the fork",
       test::BuildResourceFork({{1, "text"}, {9, "odd"}}, 10000),
       "resource 2 at byte 10,010 has type 9; only 0, 1 and 2 are allowed here"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(test::RefusalOf(c.fork), c.reason) << c.name;
    // The detailed reason is seen only through RefusalOf. Convert reports the same fixed line for
    // every cause and in both modes, so a new kind of refusal needs a row here with its own reason
    // but no new message.
    for (const auto mode : {OutlineMode::kBinary, OutlineMode::kAscii}) {
      const auto result = Convert(c.fork, mode);
      EXPECT_EQ(result.outcome, Outcome::kRefused) << c.name;
      EXPECT_EQ(result.errors, "ERROR - INVALID FONT FORMAT\n") << c.name;
    }
  }
}

TEST(ConvertOutline, ADataOffsetPastTheEndKeepsTheFirstHeaderAsEveryRefusalDoes) {
  // The first header is written before the data area is sought.
  const std::string fork = test::BigEndian32(60000) + std::string(12, '\0');
  // 60,000 is EA60h, so its upper two bytes are 0 and the offset passes the first test; it fails
  // only when the position is sought in a 16-byte file. By then the binary mode has written its
  // header with the length still 0, while the hex form has no headers and stays empty.
  const auto result = Convert(fork, OutlineMode::kBinary);
  EXPECT_EQ(result.outcome, Outcome::kRefused);
  EXPECT_EQ(result.font, std::string("\x80\x01\0\0\0\0", 6));
  EXPECT_EQ(Convert(fork, OutlineMode::kAscii).font, "");
  // An offset whose first two bytes are not 0 is refused before it.
  EXPECT_EQ(Convert(test::BigEndian32(0x10000), OutlineMode::kBinary).font, "");
}

TEST(ConvertOutline, RefusalKeepsWhatWasWrittenWithLengthsStillZero) {
  const std::string fork = test::BuildResourceFork({{1, "text"}, {2, "ABCDEF"}, {1, "end"}});
  // Cut inside the binary content: the bytes that are there are written.
  const std::string cut = fork.substr(0, 256 + 10 + 6 + 3);
  const auto pfb = Convert(cut, OutlineMode::kBinary);
  EXPECT_EQ(pfb.outcome, Outcome::kRefused);
  // The length of the first segment is 0 too, although "text" was copied completely: lengths are
  // not filled in as each segment ends, so a refusal leaves all those written so far at 0.
  EXPECT_EQ(
      pfb.font,
      std::string("\x80\x01\0\0\0\0", 6) + "text" + std::string("\x80\x02\0\0\0\0", 6) + "ABC");
  EXPECT_EQ(Convert(cut, OutlineMode::kAscii).font, "text414243");
}

TEST(ConvertOutline, WriteErrorIsReported) {
  // Every write to this device fails for lack of space. As stdio may hold bytes back in its
  // buffer, the failure can surface as late as a flush, yet ConvertOutline must know of it before
  // it returns.
  std::FILE* full = std::fopen("/dev/full", "wb");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full";
  std::FILE* in = test::StreamOf(test::BuildResourceFork(ExampleResources()));
  std::FILE* errors = std::tmpfile();
  EXPECT_EQ(ConvertOutline(in, full, OutlineMode::kAscii, errors), Outcome::kWriteFailed);
  std::fclose(in);
  std::fclose(full);
  EXPECT_EQ(test::DrainAndClose(errors), "ERROR - CANNOT WRITE OUTPUT FILE\n");
}

// A PFB for a stream that cannot seek back carries lengths measured in a
// first pass; the bytes are those of the PFB whose lengths were filled in.
TEST(ConvertOutline, LengthsTakenInAFirstPassGiveTheSameFile) {
  const std::string fork = test::BuildResourceFork(ExampleResources());
  const std::string patched = Convert(fork, OutlineMode::kBinary).font;
  // The temporary file could seek; it is the last argument alone that asks for the first pass. The
  // input, on the other hand, really is read twice and must be able to go back.
  std::FILE* in = test::StreamOf(fork);
  std::FILE* out = std::tmpfile();
  EXPECT_EQ(ConvertFontOutline(in, out, OutlineMode::kBinary, false), Outcome::kDone);
  std::fclose(in);
  EXPECT_TRUE(test::DrainAndClose(out) == patched);

  // A refusal found in the first pass writes nothing at all.
  in = test::StreamOf(fork.substr(0, 3000));
  out = std::tmpfile();
  EXPECT_EQ(ConvertFontOutline(in, out, OutlineMode::kBinary, false), Outcome::kRefused);
  std::fclose(in);
  EXPECT_EQ(test::DrainAndClose(out), "");
}

TEST(ConvertOutline, AFirstPassNeedsAnInputThatCanGoBack) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  // The fork has 256 + 21 + 30 = 307 bytes, few enough for the pipe to take them before anyone
  // reads. Closing the write end afterwards lets the reader see an end of input.
  const std::string fork = test::BuildResourceFork({{1, "a"}, {2, "b"}, {1, "c"}});
  ASSERT_EQ(write(ends[1], fork.data(), fork.size()), ssize_t(fork.size()));
  close(ends[1]);
  std::FILE* in = fdopen(ends[0], "rb");
  std::FILE* out = std::tmpfile();
  EXPECT_EQ(ConvertFontOutline(in, out, OutlineMode::kBinary, false), Outcome::kNotRereadable);
  // The fork begins with its data offset, 00000100h, so its first byte is 0. Had the call consumed
  // the input, fgetc would give a later byte or EOF, which is negative.
  EXPECT_EQ(std::fgetc(in), 0);  // nothing was read
  std::fclose(in);
  EXPECT_EQ(test::DrainAndClose(out), "");
}

TEST(ConvertOutline, TheDialoguesPfbForAPipeTakesItsLengthsFirst) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::FILE* in = test::StreamOf(test::BuildResourceFork({{1, "a"}, {2, "b"}, {1, "c"}}));
  std::FILE* out = fdopen(ends[1], "wb");
  std::FILE* errors = std::tmpfile();
  // Unlike ConvertFontOutline, this call is not told whether the output can seek, so it has to
  // find that out from the stream itself.
  EXPECT_EQ(ConvertOutline(in, out, OutlineMode::kBinary, errors), Outcome::kDone);
  std::fclose(in);
  // Closing the stream pushes out whatever stdio still holds, so it must come before the read. The
  // PFB has 3 * 7 + 2 = 23 bytes, which fit both the pipe and the 100-byte string.
  std::fclose(out);
  std::string piped(100, '\0');
  piped.resize(read(ends[0], piped.data(), piped.size()));
  close(ends[0]);
  EXPECT_EQ(piped, test::BuildPfb({"a", "b", "c"}));
  EXPECT_EQ(test::DrainAndClose(errors), "");
}

}  // namespace
}  // namespace fontconv

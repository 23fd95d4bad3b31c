/*
 * Checks the byte-level reading and writing of chapter files, along with hex digits and page
 * names. In the stream tests, Open writes the input bytes to a scratch file and wraps an input and
 * an output descriptor in the two stream classes. The test then calls the copy and skip functions,
 * and Written flushes the output and reads it back. Faults are set on the shared file system
 * before Open, so that they are in force from the first read or write.
 */
#include "chapter/chapter_stream.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "chapter/page_names.h"
#include "fakes.h"
#include "suite_test/temp_folder.h"

namespace velta {
namespace {

using testing::FaultyFileSystem;

// One input file and one output file in a scratch directory.
class StreamTest : public ::testing::Test {
 protected:
  void Open(const std::string& bytes) {
    dir_.Write("in", bytes);
    in_fd_ = files_.OpenForReading(dir_ / "in").fd;
    out_fd_ = files_.CreateOutput(dir_ / "out", 0644).fd;
    ASSERT_GE(in_fd_, 0);
    ASSERT_GE(out_fd_, 0);
    input_ = std::make_unique<ChapterInput>(files_, in_fd_);
    output_ = std::make_unique<ChapterOutput>(files_, out_fd_);
  }
  // Flushes first, because bytes that output_ still holds in memory would be missing from the
  // file.
  std::string Written() {
    EXPECT_TRUE(output_->Flush());
    return dir_.Read("out");
  }
  // Also called by hand before a second Open, which would otherwise overwrite the numbers of
  // descriptors still open. At -1 there is nothing to close.
  void TearDown() override {
    if (in_fd_ >= 0) ::close(in_fd_);
    if (out_fd_ >= 0) ::close(out_fd_);
  }

  // Members are destroyed in reverse order, so both streams go before the file system they were
  // built on, and the folder goes last.
  suite_test::TempFolder dir_;
  FaultyFileSystem files_;
  int in_fd_ = -1;
  int out_fd_ = -1;
  std::unique_ptr<ChapterInput> input_;
  std::unique_ptr<ChapterOutput> output_;
};

// The expected values fit taking 48 off in a signed byte, then 7 more when the result is above 9:
// 'A' is 65 - 48 - 7 = 10, 'z' is 122 - 48 - 7 = 67, and 176 wraps from 128 to -128. The letters
// 'a' and 'f' depart from this and read as their capitals do.
TEST(HexDigit, ReadsDigitsAndRejectsWhatReadsNegative) {
  struct Case {
    int character;
    int value;
  } const cases[] = {
      {'0', 0},
      {'9', 9},
      {'A', 10},
      {'F', 15},
      {'a', 10},
      {'f', 15},
      // Not digits, but not rejected either: their arithmetic value stands.
      {':', 3},
      {'@', 9},
      {'G', 16},
      {'z', 67},
      {175, 120},
      // Codes 0 to 47 and 176 to 255 read negative.
      {0, -48},
      {' ', -16},
      {'/', -1},
      {176, -128},
      {255, -49},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HexDigitValue(static_cast<std::uint8_t>(c.character)), c.value)
        << "character " << c.character;
  }
  for (int value = 0; value < 16; ++value) {
    EXPECT_EQ(HexDigitValue(static_cast<std::uint8_t>(HexDigitCharacter(value))), value);
  }
  EXPECT_EQ(HexDigitCharacter(0x2A), 'A');  // only the low four bits are written
}

TEST_F(StreamTest, ReadHexDigitReportsFormatAndEnd) {
  // 'B' is 11. '/' reads as -1 and so is a format failure, but its byte is consumed all the same:
  // the next call finds the end.
  Open("B/");
  int value = -1;
  EXPECT_EQ(ReadHexDigit(*input_, value), StreamOutcome::kOk);
  EXPECT_EQ(value, 11);
  EXPECT_EQ(ReadHexDigit(*input_, value), StreamOutcome::kFormat);
  EXPECT_EQ(ReadHexDigit(*input_, value), StreamOutcome::kEnded);
  EXPECT_EQ(ReadHexDigit(*input_, value), StreamOutcome::kEnded);  // an ended input stays ended
}

TEST_F(StreamTest, LinesEndAtTheLineFeedOnly) {
  Open("one\r\ntwo\rstill two\nthree\n\nlast without end");
  EXPECT_EQ(CopyLine(*input_, *output_), StreamOutcome::kOk);
  EXPECT_EQ(SkipLine(*input_), StreamOutcome::kOk);
  EXPECT_EQ(CopyLine(*input_, *output_), StreamOutcome::kOk);
  EXPECT_EQ(CopyLine(*input_, *output_), StreamOutcome::kOk);  // an empty line: the bare line feed
  // The unfinished last line is copied before the end is reported, so a caller that sees kEnded
  // may already have written part of a line.
  EXPECT_EQ(CopyLine(*input_, *output_), StreamOutcome::kEnded);
  EXPECT_EQ(Written(), "one\r\nthree\n\nlast without end");
}

TEST_F(StreamTest, HfBlocksAreSixLines) {
  Open("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n");
  EXPECT_EQ(SkipHfBlock(*input_), StreamOutcome::kOk);
  EXPECT_EQ(CopyHfBlock(*input_, *output_), StreamOutcome::kOk);
  EXPECT_EQ(Written(), "7\n8\n9\n10\n11\n12\n");
  EXPECT_EQ(SkipHfBlock(*input_), StreamOutcome::kEnded);
}

TEST_F(StreamTest, RecordsTakeTheFirstByteFreelyThenThroughTheNextHash) {
  // The first piece opens with "#"; a later one may begin with "#" too and
  // still runs to the next "#".
  Open("#head#foot##x#rest");
  // The pieces are "#head#", "foot#" and "#x#". What is left, "rest", has no closing "#" and ends
  // the input.
  EXPECT_EQ(CopyRecord(*input_, *output_), StreamOutcome::kOk);
  EXPECT_EQ(SkipRecord(*input_), StreamOutcome::kOk);
  EXPECT_EQ(CopyRecord(*input_, *output_), StreamOutcome::kOk);
  EXPECT_EQ(Written(), "#head##x#");
  EXPECT_EQ(SkipRecord(*input_), StreamOutcome::kEnded);
}

TEST_F(StreamTest, DefaultBlockIsSixNineByteLines) {
  Open("");
  EXPECT_EQ(WriteDefaultBlock(*output_, "LH"), StreamOutcome::kOk);
  const std::string line = "\x23\x4C\x48\x20\x22\x22\x20\x0D\x0A";
  EXPECT_EQ(Written(), line + line + line + line + line + line);
}

TEST_F(StreamTest, CopyRestMovesEveryByteWithOrWithoutTheKernelCopy) {
  // More than three buffers long, so that one filled buffer cannot carry the whole copy.
  std::string big;
  for (int i = 0; big.size() < 3 * kStreamBufferSize + 123; ++i)
    big += "line " + std::to_string(i) + "\r\n";
  for (const bool kernel : {true, false}) {
    SCOPED_TRACE(kernel ? "kernel copy" : "buffered copy");
    TearDown();
    files_.kernel_copy = kernel;
    Open("ab\n" + big);
    // CopyRest has to write these read-ahead bytes before it goes on from the descriptor, or they
    // would be lost from the output.
    ASSERT_EQ(CopyLine(*input_, *output_), StreamOutcome::kOk);  // leaves read-ahead bytes behind
    EXPECT_EQ(output_->CopyRest(*input_), StreamOutcome::kOk);
    EXPECT_EQ(Written(), "ab\n" + big);
  }
}

TEST_F(StreamTest, FailuresAreReportedAndStick) {
  files_.fault = FaultyFileSystem::Fault::kRead;
  files_.fault_after = 3;
  Open("abc\ndef\n");
  // A failed read is told apart from the end of the input, which would be kEnded.
  EXPECT_EQ(SkipLine(*input_), StreamOutcome::kReadFailed);
  EXPECT_EQ(input_->Error(), EIO);
  EXPECT_EQ(SkipLine(*input_), StreamOutcome::kReadFailed);
}

TEST_F(StreamTest, AWriteThatMovesNothingIsAFullDisk) {
  files_.fault = FaultyFileSystem::Fault::kShortWrite;
  files_.fault_after = 10;
  // Three buffers of input force writes during CopyRest itself, so the failure appears there and
  // not first at the flush.
  Open(std::string(3 * kStreamBufferSize, 'x'));
  EXPECT_EQ(output_->CopyRest(*input_), StreamOutcome::kWriteFailed);
  // A write that takes no bytes sets no errno of its own, so the stream supplies ENOSPC. After
  // that, Put and Flush both refuse.
  EXPECT_EQ(output_->Error(), ENOSPC);
  EXPECT_FALSE(output_->Put('y'));
  EXPECT_FALSE(output_->Flush());
}

// For 0x21 the high digit 2 means letter size and the set bit 0 landscape; 0x3E ends in an even
// digit and is portrait. High digits without a size of their own, such as 0, 7 and 9, read as
// broadsheet.
TEST(PageNames, HighDigitNamesTheSizeAndBitZeroTheOrientation) {
  struct Case {
    int page;
    const char* orientation;
    const char* size;
  } const cases[] = {
      {0x10, "portrait orientation on ", "half-size pages;"},
      {0x21, "landscape orientation on ", "letter size pages;"},
      {0x3E, "portrait orientation on ", "legal size pages;"},
      {0x41, "landscape orientation on ", "double-size pages;"},
      {0x50, "portrait orientation on ", "DIN B5-size pages;"},
      {0x60, "portrait orientation on ", "DIN A4-size pages;"},
      {0x00, "portrait orientation on ", "broadsheet pages;"},
      {0x71, "landscape orientation on ", "broadsheet pages;"},
      {0x91, "landscape orientation on ", "broadsheet pages;"},  // bit 7 set
      {0xE0, "portrait orientation on ", "broadsheet pages;"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OrientationText(static_cast<std::uint8_t>(c.page)), c.orientation)
        << std::hex << c.page;
    EXPECT_EQ(PageSizeText(static_cast<std::uint8_t>(c.page)), c.size) << std::hex << c.page;
  }
}

}  // namespace
}  // namespace velta

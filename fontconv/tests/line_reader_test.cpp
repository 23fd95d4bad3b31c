/*
 * Feeds small in-memory texts to LineReader and SplitWords and checks what comes back. Most line
 * tests go through AllLines, which calls Next until it returns 0; the others hold a reader
 * themselves to look at its line number, byte count and stop reason. Every stream must outlive the
 * reader that reads from it, so it is closed last.
 */
#include "line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "font_fixtures.h"

namespace fontconv {
namespace {

std::vector<std::string> AllLines(const std::string& input, int limit = 80) {
  std::FILE* stream = test::StreamOf(input);
  std::vector<std::string> lines;
  // The '#' filling means that a NUL found at buffer[stored] was put there by Next. With `limit`
  // bytes in the buffer, Next may store at most limit - 1 characters.
  std::vector<char> buffer(limit, '#');
  LineReader reader(stream);
  int stored;
  while ((stored = reader.Next(limit, buffer.data())) > 0) {
    EXPECT_EQ(buffer[stored], '\0');
    lines.emplace_back(buffer.data(), stored);
  }
  std::fclose(stream);
  return lines;
}

TEST(LineReaderNext, EveryLineEndAndBlankLinesReadTheSame) {
  const std::vector<std::string> expected = {"FontName Times", "C 32 ; WX 250"};
  const struct {
    const char* name;
    std::string input;
  } cases[] = {
      {"LF", "FontName Times\nC 32 ; WX 250\n"},
      {"CR", "FontName Times\rC 32 ; WX 250\r"},
      {"CR LF", "FontName Times\r\nC 32 ; WX 250\r\n"},
      {"blank lines", "\n\r\n\rFontName Times\r\n\r\n\nC 32 ; WX 250\n\n"},
      {"no final line end", "FontName Times\nC 32 ; WX 250"},
  };
  for (const auto& c : cases) EXPECT_EQ(AllLines(c.input), expected) << c.name;
}

TEST(LineReaderNext, LongLineIsCutAndItsRestIsLostNotReadAsALine) {
  // 79 characters are the most that fit the default limit of 80 with the NUL, so the first 'b' is
  // already cut.
  const std::string long_line(79, 'a');
  EXPECT_EQ(AllLines(long_line + "bbbbbbbbbb\nnext\n"),
            (std::vector<std::string>{long_line, "next"}));
  EXPECT_EQ(AllLines(long_line + "\r\nnext"), (std::vector<std::string>{long_line, "next"}));
  EXPECT_EQ(AllLines(long_line + "b"), (std::vector<std::string>{long_line}));
}

TEST(LineReaderNext, ReturnsZeroAtTheEndAndLeavesTheBufferAlone) {
  std::FILE* stream = test::StreamOf("\r\n\n");
  char buffer[4] = {'x', 'y', 'z', 'w'};
  LineReader reader(stream);
  // Blank lines are passed over inside Next, so input made only of line ends gives 0 at once, and
  // again when asked twice.
  EXPECT_EQ(reader.Next(4, buffer), 0);
  EXPECT_EQ(reader.Next(4, buffer), 0);
  EXPECT_EQ(std::string(buffer, 4), "xyzw");
  std::fclose(stream);
}

TEST(LineReader, CountsPhysicalLinesWhateverTheirEnds) {
  std::FILE* stream = test::StreamOf("a\r\nb\rc\n\nd\r\n\r\n\n\re");
  LineReader lines(stream);
  char buffer[80];
  std::vector<std::pair<std::string, std::uint64_t>> read;
  while (lines.Next(80, buffer) > 0) read.emplace_back(buffer, lines.LineNumber());
  std::fclose(stream);
  const std::vector<std::pair<std::string, std::uint64_t>> expected = {
      {"a", 1}, {"b", 2}, {"c", 3}, {"d", 5}, {"e", 9}};
  EXPECT_EQ(read, expected);
  EXPECT_EQ(lines.Stopped(), LineReader::Stop::kEnd);
}

TEST(LineReader, StopsAtALineTooLongAndAtTheReadLimit) {
  std::FILE* stream = test::StreamOf("abc\n\n" + std::string(11, 'x') + "\nnext\n");
  LineReader lines(stream);
  lines.SetLongestLine(10);
  char buffer[4];
  EXPECT_EQ(lines.Next(4, buffer), 3);
  EXPECT_EQ(lines.Next(4, buffer), 0);
  EXPECT_EQ(lines.Stopped(), LineReader::Stop::kLineTooLong);
  EXPECT_EQ(lines.LineNumber(), 3u);
  std::fclose(stream);

  // Blank lines without end are cut off too, inside one read.
  stream = test::StreamOf(std::string(5000, '\n') + "late\n");
  LineReader blank(stream);
  blank.SetReadLimit(4096);
  EXPECT_EQ(blank.Next(4, buffer), 0);
  EXPECT_EQ(blank.Stopped(), LineReader::Stop::kReadLimit);
  EXPECT_EQ(blank.BytesRead(), 4096u);
  std::fclose(stream);
}

TEST(SplitWords, SplitsAtRunsOfWhiteSpaceAndKeepsTwelveWords) {
  // Word counts from 1, and an index outside 1 to count gives an empty string, not null.
  const auto words = SplitWords(" C\t32 ;\v\fWX  250 ;");
  ASSERT_EQ(words.count, 6);
  EXPECT_STREQ(words.Word(1), "C");
  EXPECT_STREQ(words.Word(2), "32");
  EXPECT_STREQ(words.Word(4), "WX");
  EXPECT_STREQ(words.Word(6), ";");
  EXPECT_STREQ(words.Word(7), "");  // a word the line lacks is empty
  EXPECT_STREQ(words.Word(0), "");

  const auto many = SplitWords("1 2 3 4 5 6 7 8 9 10 11 12 13 14");
  EXPECT_EQ(many.count, 12);
  EXPECT_STREQ(many.Word(12), "12");

  EXPECT_EQ(SplitWords(" \t \f").count, 0);
  EXPECT_EQ(SplitWords("").count, 0);
}

}  // namespace
}  // namespace fontconv

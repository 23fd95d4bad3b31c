/*
 * Feeds bytes to LineInput through a temporary file and checks how they are cut into lines, up to
 * the end of input and past the longest line.
 */
#include "line_input.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace texfill {
namespace {

// Reads every line of a file that holds the bytes.
std::vector<std::string> ReadAll(const std::string& bytes) {
  std::FILE* file = std::tmpfile();
  EXPECT_NE(file, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fflush(file);
  // Back to the start, because the descriptor shares the position that writing has moved.
  std::rewind(file);
  LineInput input(fileno(file));
  std::vector<std::string> lines;
  while (std::optional<std::string> line = input.ReadLine()) lines.push_back(*line);
  EXPECT_FALSE(input.ReadLine());  // the end stays the end
  std::fclose(file);
  return lines;
}

TEST(LineInput, SplitsLinesAtEitherLineEnd) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(ReadAll(""), Lines{});
  EXPECT_EQ(ReadAll("one\ntwo\n"), (Lines{"one", "two"}));
  EXPECT_EQ(ReadAll("one\r\ntwo\r\n"), (Lines{"one", "two"}));
  // Each line end closes a line, so two of them give two empty lines, while an empty file gives
  // none.
  EXPECT_EQ(ReadAll("\n\n"), (Lines{"", ""}));
  EXPECT_EQ(ReadAll("last without end"), Lines{"last without end"});
  // A CR is dropped only in front of LF; elsewhere it belongs to the line.
  EXPECT_EQ(ReadAll("a\rb\n"), Lines{"a\rb"});
}

TEST(LineInput, DropsWhatIsPastTheLongestAnswer) {
  std::string bytes(kMaxLineLength + 10000, 'x');
  bytes += "\nnext\n";
  // The 10000 bytes too many must neither come back as a line of their own nor spill into "next".
  std::vector<std::string> lines = ReadAll(bytes);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), kMaxLineLength);
  EXPECT_EQ(lines[1], "next");
}

}  // namespace
}  // namespace texfill

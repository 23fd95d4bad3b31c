/*
 * Makes chapter text for tests. MakeChapter fills the parts so that the hf and footnote digits
 * agree with the sections present, and Bytes joins them in file order, empty parts leaving no
 * trace. A test may change parts in between; nothing checks that they still agree.
 */
#include "chapter_builder.h"

namespace velta::testing {

std::string Chapter::Bytes() const {
  std::string bytes = "#D 100" + seventh + number + lead + footnote + page + " " + count + " " +
                      fields + three + hf + rest + second_line;
  for (const std::string& line : counted) bytes += line;
  for (const std::string& block : blocks) bytes += block;
  bytes += footnote_lines;
  for (const std::string& record : records) bytes += record;
  return bytes + remainder;
}

std::string HfBlock(const std::string& tag, const std::string& label) {
  std::string block;
  for (int line = 1; line <= 6; ++line)
    block += "#" + tag + " \"" + label + " " + std::to_string(line) + "\" \r\n";
  return block;
}

std::string DefaultBlock(const std::string& tag) {
  std::string block;
  for (int line = 0; line < 6; ++line) block += "#" + tag + " \"\" \r\n";
  return block;
}

Chapter MakeChapter(const std::string& label, char hf, char footnote, const std::string& page) {
  Chapter chapter;
  chapter.hf = std::string(1, hf);
  chapter.footnote = std::string(1, footnote);
  chapter.page = page;
  chapter.second_line = "@" + label + " second line\r\n";
  // Two lines, to match the default count of "0002".
  chapter.counted = {label + " counted 1\r\n", label + " counted 2\r\n"};
  if (hf != '0') {
    for (const char* tag : {"LH", "LF", "RH", "RF"}) chapter.blocks.push_back(HfBlock(tag, label));
  }
  const int digit = footnote >= 'a'   ? footnote - 'a' + 10
                    : footnote >= 'A' ? footnote - 'A' + 10
                                      : footnote - '0';
  // Bit 1 asks for footnote lines: '2', '3' and 'B' (11) have it, '4' and '8' do not.
  if (digit & 2) chapter.footnote_lines = label + " footnote 1\r\n" + label + " footnote 2\r\n";
  // Each record ends with the '#' that opens the next piece, so the later ones start at their
  // letter and the remainder follows a '#'.
  chapter.records[0] = "#H " + label + "\r\n#";
  chapter.records[1] = "F " + label + "\r\n#";
  chapter.records[2] = "N " + label + "\r\n#";
  chapter.remainder = "PARA " + label + "\r\nrest of " + label + "\r\n";
  return chapter;
}

}  // namespace velta::testing

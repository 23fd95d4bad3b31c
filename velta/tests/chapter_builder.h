// Chapter files built from their parts, for tests that need a chapter of a
// given shape and want to see where each part of an output came from.
#pragma once

#include <string>
#include <vector>

namespace velta::testing {

// A chapter file by its parts. MakeChapter() gives one whose sections agree with
// its digits; tests then change parts to build what a run should write.
struct Chapter {
  std::string seventh = "0";
  std::string number = "12 ";
  std::string lead = "L";
  std::string footnote = "0";
  std::string page = "21";
  std::string count = "0002";
  std::string fields = "f1 f2 f3 f4 f5 ";
  std::string three = "abc";
  std::string hf = "0";
  std::string rest = " 0 0\r\n";
  std::string second_line;
  std::vector<std::string> counted;
  std::vector<std::string> blocks;  // none, or LH, LF, RH, RF: six lines each
  std::string footnote_lines;
  std::string records[3];
  std::string remainder;

  std::string Bytes() const;
};

// A chapter whose lines all carry label, so that a test sees where each
// part of an output came from.
Chapter MakeChapter(const std::string& label, char hf, char footnote,
                    const std::string& page = "21");
std::string HfBlock(const std::string& tag, const std::string& label);
std::string DefaultBlock(const std::string& tag);

}  // namespace velta::testing

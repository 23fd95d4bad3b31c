#pragma once
// Documents for the tests that hold a fast reading against a plain one:
// prose mixed at random with what a reading may take in bulk or trip over
// (runs of dots, hyphens and blank lines of any length, CR LF and LF, Ctrl-Z
// single and double, bytes with bit 7 set, UTF-8, lines of 75 to 77
// characters, sentences around 252 bytes), and the plainly degenerate ones.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace stylar {
namespace {

class DocumentMaker {
 public:
  explicit DocumentMaker(uint32_t seed) : random_(seed) {}

  // One document of about `pieces` pieces; UTF-8 or not, as chosen.
  std::string Make(int pieces) {
    const bool utf8 = Below(3) == 0;
    std::string doc = utf8 ? "\xE2\x80\x9C" : "";
    for (int i = 0; i < pieces; ++i) doc += Piece(utf8);
    return doc;
  }

 private:
  uint32_t Below(uint32_t n) { return random_() % n; }
  template <typename T, std::size_t N>
  const T& Pick(const T (&choices)[N]) {
    return choices[Below(N)];
  }
  // Lengths of runs, at the limits that matter: the 31 of a word, the 76 of
  // a display line, the 252 and 255 of a sentence, 64 KiB between polls.
  int RunLength() {
    static const int kLengths[] = {
        1, 2, 3, 16, 31, 32, 75, 76, 77, 250, 253, 256, 600, 5000, 70000};
    return Pick(kLengths);
  }
  std::string Run(const std::string& piece) {
    std::string run;
    for (int n = RunLength(); n > 0; --n) run += piece;
    return run;
  }
  // A sentence that ends at about the 252nd byte: its buffer is full.
  std::string LongSentence() {
    std::string s;
    const std::size_t length = 240 + Below(20);
    while (s.size() + 1 < length) s += Below(4) == 0 ? ' ' : static_cast<char>('a' + Below(26));
    return s + Pick({".", "-", "?"});
  }
  std::string Line(int length) { return std::string(length, 'x') + Pick({"\n", "\r\n", "\r"}); }
  std::string Piece(bool utf8) {
    static const char* const kWords[] = {"the",
                                         "cat",
                                         "idea",
                                         "I",
                                         "you",
                                         "never",
                                         "don't",
                                         "abcd",
                                         "a",
                                         "sheds",
                                         "Mr.",
                                         "me.",
                                         "well-kept",
                                         "evaluation"};
    static const char* const kMarks[] = {".", "!", "?", ";", ":", "-", "--", " -- ", "...", ". "};
    static const char* const kEnds[] = {"\n", "\r\n", "\r", "\n\n", "\r\n\r\n"};
    static const char* const kUtf8[] = {
        "\xE2\x80\x99", "\xE2\x80\x94", "\xE2\x80\xA6", "\xC3\xA9", "\xEF\xBB\xBF", "\xC2\xA0"};
    static const char* const kHigh[] = {"\xAE", "\x82", "\xE9", "\xC4\xBF", "\xFF", "\xAD"};
    switch (Below(16)) {
      case 0:
      case 1:
      case 2: return std::string(Pick(kWords)) + " ";
      case 3: return Pick(kMarks);
      case 4: return Pick(kEnds);
      case 5: return Run(".");
      case 6: return Run("-");
      case 7: return Run(Pick({"\n", "\r\n", "\r", " ", "\t", " \t\r\n", "\x01"}));
      case 8: return LongSentence();
      case 9: return Line(75 + static_cast<int>(Below(3)));
      case 10: return Below(2) ? "\x1A" : "\x1A\x1A";
      case 11: return utf8 ? Pick(kUtf8) : Pick(kHigh);
      case 12: return Run(" ") + Run(".");
      case 13: return LongSentence() + Run(Pick({".", "-", ".-", "..", "--"}));
      default: return std::string(Pick(kWords)) + Pick(kMarks) + Pick(kEnds);
    }
  }

  std::mt19937 random_;
};

// Documents that are one degenerate run after a start: what the bulk
// readings are for.
std::vector<std::string> DegenerateDocuments() {
  // 251 bytes that end in a full stop: the dots after it fill the buffer.
  std::string full;
  for (int i = 0; i < 50; ++i) full += "abcd ";
  full += ".";
  const std::string sixteen = [] {
    std::string lines;
    for (int i = 0; i < 16; ++i) lines += "line " + std::to_string(i) + "\n";
    return lines;
  }();
  return {
      std::string(300000, '.'),
      "Start here. " + full + std::string(200000, '.') + " and then more words.",
      "Start here. " + std::string(250, 'b') + " x." + std::string(150000, '-') + "-.",
      "Words. " + std::string(70000, '.') + "\x1A" + std::string(70000, '.'),
      "Words. " + std::string(251, 'c') + "." + std::string(70000, '.') + "\x1A\x1A" + "after.",
      std::string(300000, '\n'),
      sixteen + std::string(200000, '\n') + "end of it all",
      sixteen + std::string(100000, '\r') + std::string(100000, '\n') + "\r\n\r\nx",
      [&] {
        std::string doc = sixteen;
        for (int i = 0; i < 20000; ++i) doc += "\r\n \t \r\n" + std::string(i % 90, ' ');
        return doc + "words at the end";
      }(),
      sixteen + std::string(50000, ' ') + "\x1A" + std::string(50000, '\n'),
  };
}

}  // namespace
}  // namespace stylar

/*
 * Builds sample texts as byte strings, some made by repeating a phrase and some spelled out, for
 * tests that write them to a file or feed them to standard input. The two lists are run through
 * both the screen and the report, so they carry no expected results, just a label and the bytes.
 * Other tests use the cat and harbour texts with exact figures, so changing a word there changes
 * the expected counts.
 */
#pragma once
// The documents of the engine's and the shell's tests, gathered for the
// report mode: prose that is rated, and text that is refused or too short.
#include <string>
#include <vector>

#include "support/repeat.h"

namespace stylar {
// Private to each test file, as Repeat is.
namespace {

struct NamedDocument {
  const char* what;
  std::string bytes;
};

// 25 sentences of 5 words make 125 words. The 100th word ends the 20th sentence, so the sample is
// exactly 100 words.
const std::string kCatProse = Repeat("we see the cat go. ", 25);

// A document of real prose with CR LF line ends, longer than its sample.
inline std::string HarbourProse() {
  std::string text;
  // The first 99 words end at "evening sky."; the next sentence has 7 words and holds the 100th,
  // so the sample is 106 words.
  for (const char* line : {
           "The harbour was quiet when the boats came home. Gulls followed them in,",
           "calling over the nets. We stood on the wall and watched the first crates",
           "come up. My brother counted them aloud; he always did. The fish were good",
           "this year, and the men were glad of it. Nobody spoke of the storm in May.",
           "Later we walked back through the town. The lamps were lit along the street,",
           "and the bakery was still open. Mother bought bread for the morning. Did",
           "you ever see the sea so calm? It lay like glass under the evening sky. We",
           "did not want to go in. At last the cold sent us home, and we slept well.",
           "In the morning the boats went out again before the sun was up.",
       }) {
    text += std::string(line) + "\r\n";
  }
  return text;
}

inline std::vector<NamedDocument> RatedDocuments() {
  // Several entries sit on a limit. In the second, 19 sentences give 95 words, so the 100th is
  // "she" and the last sentence carries the sample on to 107. Words of 31 letters are rated here,
  // while one of 32 is in the refused list.
  return {
      {"simple prose", kCatProse},
      {"the sentence of the 100th word",
       Repeat("we see the cat go. ", 19) + "I me you he she we us her a b c d. More text here."},
      {"words from overflows alone", std::string(252, '\r') + Repeat("a ", 110) + "a."},
      {"compound words", Repeat("well-kept red-hot top-notch ok. ", 30)},
      {"a long document", Repeat("we see the cat go. ", 1000)},
      {"a lone Ctrl-Z", "we see the cat go. \x1a" + kCatProse},
      {"an overflowing sentence", "Start. " + Repeat("abcd ", 79) + "abcd. " + kCatProse},
      {"harbour prose", HarbourProse()},
      {"personal and negative sentences",
       Repeat("Give it to me. Tell you, then go. Is it late? Wait! A \"quote\" here. "
              "Mother's friend's son's aunt. I'm sure YOU'RE right. Hers and his; "
              "I have never seen it. Never! It is not, no. Cannot won't zilch. Nothing here. ",
              3)},
      {"bytes with bit 7 set", Repeat("Hi\xAE there. ", 60)},
      {"dashes and ellipses",
       Repeat("The rain kept falling -- steady and cold -- through the night. "
              "It was late... We left. Neighbours came out: fences, sheds. Mr. Smith ",
              6)},
      {"words of 31 letters", Repeat("a " + std::string(31, 'w') + " b. ", 40)},
      {"negative sentences", Repeat("I have never seen it. ", 20)},
      {"typographic marks in UTF-8",
       Repeat("\xE2\x80\x9CWe don\xE2\x80\x99t know,\xE2\x80\x9D she said\xE2\x80\xA6 "
              "It wasn\xE2\x80\x99t late \xE2\x80\x94 the road lay empty. ",
              10)},
      {"box lines and accents in code page 437",
       Repeat("\xC9\xCD\xCD\xCD\xBB Caf\x82 cr\x8Ame is here.\r\n", 30)},
  };
}

inline std::vector<NamedDocument> RefusedDocuments() {
  std::string binary;
  // A fixed pattern, the same on each run: the values start 0, 138, 25 and repeat after 251 bytes,
  // each from 0 to 250 once. The largest product is under 40 million and fits an int.
  for (int i = 0; i < 5000; ++i) binary += static_cast<char>((i * 7919) % 251);
  // Some entries are near twins of rated ones: two Ctrl-Z instead of one, or the long sentence
  // without the cat prose after it. "97 words" is 19 times 5 plus 2.
  return {
      {"empty", ""},
      {"short", "Only a few words here."},
      {"no punctuation", Repeat("no end ", 30)},
      {"an endless line", Repeat("word ", 100000)},
      {"binary", binary},
      {"an executable",
       "\x7f"
       "ELF" +
           std::string(4000, '\0')},
      {"a row of dashes", Repeat("-", 200) + "\r\n"},
      {"two Ctrl-Z", "we see. \x1a\x1a" + kCatProse},
      {"sentences without words", Repeat(" --x", 100000)},
      {"a word of 32 letters", "a " + std::string(32, 'w') + " b. " + kCatProse},
      {"97 words and a line end", Repeat("we see the cat go. ", 19) + "Last words.\r\n"},
      {"one long sentence", "Start. " + Repeat("abcd ", 79) + "abcd."},
  };
}

}  // namespace
}  // namespace stylar

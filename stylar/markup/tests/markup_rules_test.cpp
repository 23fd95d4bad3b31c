// The rules, each as pairs: a document with markup and the plain text the
// filter makes of it. Every pair is read with line feeds and again with
// carriage returns before them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "markup_test/string_document.h"

namespace stylar::markup {
namespace {

struct Pair {
  std::string document;
  std::string plain;
};

std::string WithCrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

void ExpectPairs(const std::vector<Pair>& pairs) {
  for (const Pair& pair : pairs) {
    EXPECT_EQ(Filter(pair.document).text, pair.plain) << "document:\n" << pair.document;
    EXPECT_EQ(Filter(WithCrLf(pair.document)).text, WithCrLf(pair.plain))
        << "document with CR LF:\n"
        << pair.document;
  }
}

TEST(MarkupRules, FrontMatter) {
  ExpectPairs({
      {"---\ntitle: Notes\ntags: [a, b]\n---\nThe text.\n", "The text.\n"},
      {"---\ntitle: Notes\n...\nThe text.\n", "The text.\n"},
      // Unclosed, it takes the rest of the document.
      {"---\ntitle: Notes\nThe text.\n", ""},
      // Only the first line opens it; a line after it follows nothing, so a
      // bare fence there opens a fence.
      {"---\na: b\n---\n```\ncode\n```\nText.\n", "Text.\n"},
      {"Intro.\n\n---\nMore.\n", "Intro.\n\nMore.\n"},
      {"--- \ntitle: x\n", "title: x\n"},
  });
}

TEST(MarkupRules, FencedCode) {
  ExpectPairs({
      {"Before.\n\n```\nint x = 1;\n```\nAfter.\n", "Before.\n\nAfter.\n"},
      {"Before.\n\n   ```js\nx\n   ```\nAfter.\n", "Before.\n\nAfter.\n"},
      // A text directly above a bare fence is no fence: the run underlines
      // it. With more than the run on it, a fence opens all the same.
      {"Usage:\n```sh\nmake\n```\nDone.\n", "Usage:\nDone.\n"},
      {"Title\n```\nText.\n", "Text.\n"},
      {"Title\n~~~~~\n\nText.\n", "\nText.\n"},
      // Closed by the same character, at least as many, nothing else.
      {"\n~~~~ python\nx = 1\n~~~\n```\n~~~~\nAfter.\n", "\nAfter.\n"},
      {"\n```\na\n``` b\n`````\nAfter.\n", "\nAfter.\n"},
      // Four spaces open nothing: a run of backquotes is then a rule line.
      {"    ```\nx\n", "x\n"},
      // Unclosed, it takes the rest of the document.
      {"Text.\n\n```\ncode\n\nmore\n", "Text.\n\n"},
  });
}

TEST(MarkupRules, RuleLinesAndTableBorders) {
  std::vector<Pair> pairs;
  // Each rule character, after a blank line (so that it underlines nothing).
  for (const std::string rule : {"=====",
                                 "-----",
                                 "_____",
                                 "*****",
                                 "~ ~ ~",
                                 "^^^^^",
                                 "#####",
                                 "+++++",
                                 ".....",
                                 ":::::",
                                 "\"\"\"",
                                 "'''",
                                 "` ` `"}) {
    pairs.push_back({"One.\n\n" + rule + "\nTwo.\n", "One.\n\nTwo.\n"});
  }
  pairs.insert(pairs.end(),
               {
                   {"One.\n\n* * *\n-\t-\t-\n  ___\nTwo.\n", "One.\n\nTwo.\n"},
                   {"+------+-----+\n|---|:---:|\n--- | ---\n:--\nText.\n", "Text.\n"},
                   // Two are no rule; mixed characters are none.
                   {"--\n==\n*=*\n", "--\n==\n=\n"},
               });
  ExpectPairs(pairs);
}

TEST(MarkupRules, Headings) {
  std::vector<Pair> pairs;
  for (const char underline : std::string("=-~^*#+\"'`")) {
    pairs.push_back({"Title\n" + std::string(5, underline) + "\nBody.\n", "Body.\n"});
  }
  pairs.insert(pairs.end(),
               {
                   // Rules of these underline nothing.
                   {"Title\n_____\nA\n.....\nB\n:::::\n", "Title\nA\nB\n"},
                   {"\n=====\nBody.\n", "\nBody.\n"},
                   {"=====\nTitle\n=====\nBody.\n", "Body.\n"},
                   {"# Title\n## Sub ##\n  ### Indented\n#\nBody.\n", "Body.\n"},
                   {"###### Six\n####### Seven\n#hashtag.\n", "####### Seven\n#hashtag.\n"},
                   // A table border underlines nothing.
                   {"Name\n--+--\n", "Name\n"},
               });
  ExpectPairs(pairs);
}

TEST(MarkupRules, TablesDirectivesAndLinkDefinitions) {
  ExpectPairs({
      {"| a | b |\n|---|---|\n| 1 | 2 |\n  | x\nText.\n", "Text.\n"},
      {"a | b\n", "a | b\n"},
      {".. note::\n\n   A note.\n\tMore of it.\n\nText after.\n", "Text after.\n"},
      {".. _target:\nText.\n..\n   A comment.\nMore.\n", "Text.\nMore.\n"},
      // Its block ends at the first line that is neither indented nor blank,
      // whatever that line is.
      {".. image:: a.png\nTitle\n=====\n   Quoted.\n", "Quoted.\n"},
      {"..not one\n", "..not one\n"},
      // Only at a line's start: after a list item it ends the item, inside
      // one (indented) it is prose.
      {"- item\n.. note::\n   x\nText.\n", "item.\nText.\n"},
      {"- item\n\n  .. note:: inside\n", "item.\n\n.. note:: inside\n"},
      {"[1]: http://example.com\n   [id]: /path \"Title\"\n[^note]: A note.\nText.\n", "Text.\n"},
      // Four spaces, or no target: no definition.
      {"    [x]: y\n[label]:\n", "x: y\nlabel:\n"},
  });
}

TEST(MarkupRules, QuotesAndListMarkers) {
  ExpectPairs({
      {"> Quoted.\n>> Nested.\n> > Deeper.\n>\n", "Quoted.\nNested.\nDeeper.\n\n"},
      {"- one\n* two\n+ three\n", "one.\ntwo.\nthree.\n"},
      {"1. first\n2) second\n123456789. ninth\n", "first.\nsecond.\nninth.\n"},
      {"  - nested\n\t- tabbed\n> - quoted\n", "nested.\ntabbed.\nquoted.\n"},
      // None of these is a marker.
      {"1234567890. x\n-no space\n1.no space\n", "1234567890. x\n-no space\n1.no space\n"},
  });
}

TEST(MarkupRules, CodeSpans) {
  ExpectPairs({
      {"Run `make` now.\n", "Run code now.\n"},
      {"Use ``a ` b`` here.\n", "Use code here.\n"},
      {"In`x`word.\n", "Incodeword.\n"},
      // A run without one of its length after it stays.
      {"A ``lone run.\n", "A ``lone run.\n"},
      {"``x` y`\n", "``xcode\n"},
  });
}

TEST(MarkupRules, Html) {
  ExpectPairs({
      {"Text <!-- hidden --> more.\n", "Text more.\n"},
      {"Before <!-- start\nmiddle line\nend --> after.\n", "Before\n\nafter.\n"},
      {"Text. <!-- never closed\nmore\n\nand more\n", "Text.\n\n\n\n"},
      {"See <https://example.com/x> or <mail@example.org>.\n", "See link or link.\n"},
      {"a <b>bold</b> word<br/>.\n<!DOCTYPE html>\n", "a bold word.\n\n"},
      // No letter, '/' or '!' after the '<', or no '>' on the line: no tag.
      {"a < b, x <3\n<div\nclass=x>\n", "a < b, x <3\n<div\nclass=x>\n"},
  });
}

TEST(MarkupRules, ImagesAndLinks) {
  ExpectPairs({
      {"![logo](img/logo.png) Text.\n![alt][ref] More.\n", "Text.\nMore.\n"},
      {"A [link](http://x.org) here.\n", "A link here.\n"},
      {"A [reference link][1] and [another][] here.\n", "A reference link and another here.\n"},
      {"A [shortcut] here.\n", "A shortcut here.\n"},
      {"[![Build](https://ci.example/badge.svg)](https://ci.example) Text.\n", "Text.\n"},
      {"[a (b)](c(d)) [*x*](y)\n", "a (b) x\n"},
      // Split over lines, or with its target unclosed, it stays.
      {"See [the\nmanual] for more.\n", "See [the\nmanual] for more.\n"},
      {"A [b](c d\n", "A [b](c d\n"},
  });
}

TEST(MarkupRules, Addresses) {
  ExpectPairs({
      {"Visit https://example.com/page now.\n", "Visit link now.\n"},
      {"(see www.example.org).\n", "(see link).\n"},
      {"Mail me@example.org, or\n", "Mail link, or\n"},
      {"In /usr/share/doc, ~/notes/a, ./x/y and ../up/z.\n", "In link, link, link and link.\n"},
      {"\"https://a.b/c\", said ('www.x.y').\n", "\"link\", said ('link').\n"},
      {"Source: ftp://host/file;\n", "Source: link;\n"},
      // No second '/', no letter after a '.', no scheme: no address.
      {"/etc and ./configure, @user, a@b, a@b.1, and/or, http:x\n",
       "/etc and ./configure, @user, a@b, a@b.1, and/or, http:x\n"},
  });
}

TEST(MarkupRules, EscapesAndEmphasis) {
  ExpectPairs({
      {"a\\#b \\\\ c\\d\n", "a#b \\ c\\d\n"},
      {"This is *important*, **bold** and ***both***.\n", "This is important, bold and both.\n"},
      {"_a_ __b__ ___c___ **end**.\n", "a b ___c___ end.\n"},
      {"snake_case_name a**b and a **** b\n", "snake_case_name a**b and a **** b\n"},
      {"*quoted*\" *word*)\n", "quoted\" word)\n"},
  });
}

TEST(MarkupRules, Spaces) {
  ExpectPairs({
      {"  Leading and   inner\tspaces  \n", "Leading and inner spaces\n"},
      {"\t\n   \n", "\n\n"},
  });
}

TEST(MarkupRules, ListItemEnds) {
  ExpectPairs({
      {"- one\n- two\n\nText.\n", "one.\ntwo.\n\nText.\n"},
      {"- ends in a stop.\n- ends in a colon:\n- a dash -\n",
       "ends in a stop.\nends in a colon:\na dash -\n"},
      {"- item\n  continued here\n- next\n", "item\ncontinued here.\nnext.\n"},
      {"Intro:\n- a\n- b\nText.\n", "Intro:\na.\nb\nText.\n"},
      // A dropped line ends an item, a title among them.
      {"- item\n# Heading\nText\n", "item.\nText\n"},
      {"- item\nTitle\n=====\n", "item.\n"},
      {"- item\n```js\ncode\n", "item.\n"},
      {"- (see below)\n- `x`\n", "(see below).\ncode.\n"},
      // An item's last line that the changes leave empty gets nothing.
      {"- item\n  <!-- note -->\n\n", "item\n\n\n"},
      {"- last", "last."},
  });
}

TEST(MarkupRules, PlainTextPassesUnchanged) {
  const std::string text =
      "It was a bright cold day in April, and the clocks were striking thirteen.\n"
      "Winston Smith slipped quickly through the glass doors (not quickly enough).\n"
      "\n"
      "Nothing here is markup: 3 > 2, a - b, 50% of it; \"quoted\" and it's fine!\n"
      "\x1a\x80\xFE\n"
      "The last line has no line end.";
  EXPECT_EQ(Filter(text).text, text);
  EXPECT_EQ(Filter(WithCrLf(text)).text, WithCrLf(text));
}

}  // namespace
}  // namespace stylar::markup

// The filter as a stream: the same result however the document comes in
// blocks, no further read than the next lines, origins kept, long lines
// passed as prose, and memory that does not grow with the document.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "markup/line_splitter.h"
#include "markup/marked_reader.h"
#include "markup/markup_filter.h"
#include "markup_test/string_document.h"

namespace stylar::markup {
namespace {

// Documents whose lines carry state from one to the next, with a carriage
// return or a line end wherever a block may be cut.
const char* const kStatefulDocuments[] = {
    "Title\r\n=====\r\n- item one\r\n  goes on\r\n- two\r\n\r\nText <!-- a\r\nb --> c.\r\n",
    "---\na: b\n---\n```\nx\n```\n.. note::\n   hidden\n\n> - quoted `code` item\nTitle\n~~~\n"
    "[a](b) ![c](d) **e** \\* <f> <g@h.ij> www.k.l\r\r\n\r",
    "- a\n- b\r\n* c\r\rd\n1. e <!-- unclosed\nf\n",
};

TEST(MarkupStreaming, AnySplitOfTheInputGivesTheSameOutput) {
  for (const std::string document : kStatefulDocuments) {
    const Filtered whole = Filter(document);
    for (std::size_t size = 1; size < document.size(); ++size) {
      const Filtered blocks = Filter(document, size);
      EXPECT_EQ(blocks.text, whole.text) << "blocks of " << size << " of:\n" << document;
      EXPECT_EQ(blocks.origins, whole.origins) << "blocks of " << size;
    }
    for (std::size_t cut = 1; cut < document.size(); ++cut) {
      StringDocument two(document);
      two.CutAt({cut});
      const Filtered halves = Filter(two);
      EXPECT_EQ(halves.text, whole.text) << "cut at " << cut << " of:\n" << document;
      EXPECT_EQ(halves.origins, whole.origins) << "cut at " << cut;
    }
  }
}

TEST(MarkupStreaming, OriginsOfWhatComesOut) {
  const struct {
    std::string document;
    std::string text;
    std::vector<uint64_t> origins;
  } cases[] = {
      // A word put in place of a construct has the construct's first origin.
      {"a `x` b", "a code b", {0, 1, 2, 2, 2, 2, 5, 6}},
      {"(http://a.b).", "(link).", {0, 1, 1, 1, 1, 11, 12}},
      {"<x@y.z>", "link", {0, 0, 0, 0}},
      // A space folded from a run has the run's first.
      {"x \t y", "x y", {0, 1, 4}},
      // The '.' ending an item has its line end's, or its last character's.
      {"- item\r\n", "item.\r\n", {2, 3, 4, 5, 6, 6, 7}},
      {"- item ", "item.", {2, 3, 4, 5, 6}},
      {"Title\n===\nText", "Text", {10, 11, 12, 13}},
      {"[a](b) *c*", "a c", {1, 6, 8}},
  };
  for (const auto& c : cases) {
    const Filtered out = Filter(c.document);
    EXPECT_EQ(out.text, c.text) << c.document;
    EXPECT_EQ(out.origins, c.origins) << c.document;
  }
}

TEST(MarkupStreaming, OriginsGivenAreKeptAndShared) {
  // As "—" decoded as "--" would come: two characters of one origin.
  StringDocument document("a--b *c*\n", {10, 20, 20, 23, 24, 25, 26, 27, 28}, 3);
  const Filtered out = Filter(document);
  EXPECT_EQ(out.text, "a--b c\n");
  EXPECT_EQ(out.origins, (std::vector<uint64_t>{10, 20, 20, 23, 24, 26, 28}));
}

// An endless document of the same line, handed out one character at a time.
class EndlessDocument : public MarkedSource {
 public:
  explicit EndlessDocument(std::string line) : line_(std::move(line)) {}
  bool NextBlock(MarkedBlock& block) override {
    block = {reinterpret_cast<const uint8_t*>(&line_[read_ % line_.size()]), nullptr, read_, 1};
    ++read_;
    return true;
  }
  uint64_t Read() const { return read_; }

 private:
  std::string line_;
  uint64_t read_ = 0;
};

// Counts the words that begin in each block handed on.
class WordCount {
 public:
  void Add(const MarkedBlock& block) {
    for (std::size_t i = 0; i < block.size; ++i) {
      const bool space = block.chars[i] == ' ' || block.chars[i] == '\n';
      words_ += !space && after_space_;
      after_space_ = space;
    }
  }
  int Words() const { return words_; }

 private:
  int words_ = 0;
  bool after_space_ = true;
};

TEST(MarkupStreaming, ReadsNoFurtherThanTheLinesAfterWhatItHandsOn) {
  // Ten words a line: 100 words are ten lines, handed on once the eleventh
  // is read (it might underline the tenth); an item's line end waits for
  // one more, but not its words.
  for (const std::string line : {"one two three four five six seven eight nine ten\n",
                                 "- one two three four five six seven eight nine ten\n",
                                 "> one *two* three `four` five six seven eight nine ten\n"}) {
    EndlessDocument document(line);
    MarkupFilter filter(document);
    MarkedBlock block;
    WordCount count;
    while (count.Words() < 100 && filter.NextBlock(block)) count.Add(block);
    EXPECT_EQ(count.Words(), 100) << line;
    EXPECT_LE(document.Read(), 11 * line.size() + 1) << line;
  }
}

TEST(MarkupStreaming, LongLinesPassAsProse) {
  // 32 characters, so that every edge of a piece (after the "- ") falls
  // between two spaces: a construct across an edge would stay as it is.
  std::string words;
  std::string plain;
  while (words.size() < 2 * kLongLine + 100) {
    words += "word and [link](x) then `code`  ";
    plain += "word and link then code ";
  }
  const std::string rule(3 * kLongLine, '=');
  std::string spaced = std::string(kLongLine - 2, 'x') + "      y";
  const struct {
    std::string document;
    std::string plain;
  } cases[] = {
      // No rule line, so no title; still a list item.
      {"Title\n" + rule + "\n", "Title\n" + rule + "\n"},
      {"- " + words + "\n\n", plain.substr(0, plain.size() - 1) + ".\n\n"},
      {"- item\n" + words + "\n- next", "item\n" + plain.substr(0, plain.size() - 1) + ".\nnext."},
      // Spaces fold across the edge of two pieces.
      {spaced + "\n", std::string(kLongLine - 2, 'x') + " y\n"},
      // Dropped where every line is: in a fence, in a directive's block.
      {"```\n" + rule + "\n```\nText.\n", "Text.\n"},
      {".. note::\n   " + words + "\nText.\n", "Text.\n"},
      {"---\n" + rule + "\n---\nText.\n", "Text.\n"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Filter(c.document).text == c.plain) << c.document.substr(0, 40);
    EXPECT_TRUE(Filter(c.document, 1000).text == c.plain) << c.document.substr(0, 40);
  }
}

TEST(MarkupStreaming, ALineIsLongFromTheCharacterPastTheBound) {
  // Exactly kLongLine characters is still held whole, its CR LF not counted.
  const std::string held(kLongLine, 'T');
  EXPECT_EQ(Filter(held + "\r\n=====\r\nText.\r\n").text, "Text.\r\n");
  const std::string cr_inside = std::string(kLongLine - 1, 'T') + "\r";
  EXPECT_EQ(Filter(cr_inside + "\r\n=====\r\nText.\r\n").text, "Text.\r\n");
  const std::string too_long = held + "T";
  EXPECT_EQ(Filter(too_long + "\r\n=====\r\nText.\r\n").text, too_long + "\r\nText.\r\n");
  const std::string cr_past = held + "\r";
  EXPECT_EQ(Filter(cr_past + "\r\n=====\r\n").text, cr_past + "\r\n");
}

// One part of a long document, which it repeats: every kind of block the
// filter holds state for, at its longest, each ended before the next.
std::string LongDocumentPart() {
  std::string part;
  std::string line;
  while (line.size() < 5 * kLongLine) line += "a [link](http://x.y) and `code` *so* on ";
  part += line + "\n\n";
  part += "```\n";
  for (int i = 0; i < 300; ++i) part += "code line " + std::to_string(i) + "\n";
  part += line + "\n```\n\n";
  for (int i = 0; i < 300; ++i) part += "- item " + std::to_string(i) + "\n";
  part += "- " + line + "\n\n.. note::\n";
  for (int i = 0; i < 300; ++i) part += "   directive line\n";
  part += "   " + line + "\n\nText <!-- comment\n";
  for (int i = 0; i < 300; ++i) part += "inside " + line.substr(0, 100) + "\n";
  part += line + "\n--> after.\n" + std::string(2 * kLongLine, '-') + "\n\n";
  return part;
}

// The part, `times` over, a block at a time without holding it all.
class RepeatedDocument : public MarkedSource {
 public:
  RepeatedDocument(const std::string& part, int times) : part_(part), left_(times) {}
  bool NextBlock(MarkedBlock& block) override {
    if (at_ == part_.size()) {
      if (--left_ == 0) return false;
      at_ = 0;
    }
    const std::size_t size = std::min<std::size_t>(4096, part_.size() - at_);
    block = {reinterpret_cast<const uint8_t*>(part_.data()) + at_, nullptr, origin_, size};
    at_ += size;
    origin_ += size;
    return true;
  }

 private:
  const std::string& part_;
  int left_;
  std::size_t at_ = 0;
  uint64_t origin_ = 0;
};

TEST(MarkupStreaming, MemoryStaysBoundedOnALongDocument) {
  const std::string part = LongDocumentPart();
  const auto run = [&part](int times, std::size_t& out_size) {
    RepeatedDocument document(part, times);
    MarkupFilter filter(document);
    MarkedBlock block;
    std::size_t most = 0;
    out_size = 0;
    while (filter.NextBlock(block)) {
      out_size += block.size;
      most = std::max(most, filter.HeldBytes());
    }
    return most;
  };
  std::size_t once_size = 0;
  std::size_t many_size = 0;
  const std::size_t once = run(1, once_size);
  const std::size_t many = run(40, many_size);  // about 20 MB
  EXPECT_GT(once_size, 0u);
  EXPECT_EQ(many_size, 40 * once_size);  // each part leaves nothing open
  EXPECT_LE(many, once);
  EXPECT_LE(many, kMostHeldBytes);
}

TEST(MarkupStreaming, AReaderGivesTheCharactersAndTheirOrigins) {
  StringDocument document("Title\n===\nSome text.\x1aMore", 4);
  MarkupFilter filter(document);
  MarkedReader reader(filter);
  std::string read;
  std::vector<uint64_t> origins;
  while (!reader.AtEnd() || reader.ReadyNext() != reader.ReadyEnd()) {
    const uint8_t* at = reader.ReadyNext();
    if (at != reader.ReadyEnd()) {
      origins.push_back(reader.OriginOf(at));
      read += static_cast<char>(*reader.ReadyNext()++);
    } else {
      read += static_cast<char>(reader.ReadByte());
      origins.push_back(reader.OriginOf(reader.ReadyNext() - 1));
    }
  }
  // The 26 is read as it stands; at the end 26 comes without advancing.
  EXPECT_EQ(read,
            "Some text.\x1a"
            "More");
  ASSERT_EQ(origins.size(), read.size());
  EXPECT_EQ(origins.front(), 10u);
  EXPECT_EQ(origins.back(), 24u);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.ReadByte(), kCtrlZ);
  EXPECT_EQ(reader.ReadByte(), kCtrlZ);
}

}  // namespace
}  // namespace stylar::markup

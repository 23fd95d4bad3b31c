#pragma once
// A document with markup read as a reader reads it: the decoded characters
// of a Markdown or reST document (or of plain text, which comes out as it is
// but for its spaces), with headings, rule lines, code, tables, directives
// and front matter dropped, and links, tags, marks and addresses made plain
// inside the lines left; the end of each list item gets a '.' when it has no
// sentence terminator. Every character handed on has the origin of the
// character it comes from, or of the construct it stands for or ends; the
// origins never decrease.
//
// Read forward, in constant memory: a line is handed on once the line after
// it has been read (that one may make it a title), and the end of a list
// item's line waits for the fate of the next. Lines longer than kLongLine are
// passed on as prose, in pieces. Ctrl-Z (26) is a character like any other:
// the filter passes it with its line and never adds one.
#include <cstddef>
#include <cstdint>

#include "markup/line_rules.h"
#include "markup/line_splitter.h"
#include "markup/line_text.h"
#include "markup/marked_source.h"
#include "markup/marked_text.h"

namespace stylar::markup {

// The most memory a filter holds, however long the document: two lines of at
// most kLongLine characters, and what one becomes (at most about twice as
// many) in the two buffers between the changes and on its way out; each
// character with its origin, 9 bytes, in vectors grown by doubling.
constexpr std::size_t kMostHeldBytes = 160 * kLongLine;

class MarkupFilter : public MarkedSource {
 public:
  // Reads `document` from where it stands; it must outlive the filter.
  explicit MarkupFilter(MarkedSource& document) : lines_(document) {}

  // The next filtered characters, as many as one line gives (never none);
  // false once the document has ended, or its source has failed, and all
  // that the filter held is out. What comes before a failure is handed on
  // as if the document ended there.
  bool NextBlock(MarkedBlock& block) override;

  // The memory the filter holds in its buffers, used or not; never more
  // than kMostHeldBytes.
  std::size_t HeldBytes() const;

 private:
  // Reads one line, or one piece of a long line, and hands on what is decided.
  void Step();
  // The first piece of a long line, read by the last step.
  void PassLongLine();
  // A line whose fate is known, from its first piece.
  void PassLine(const LinePiece& line, bool blank, Fate fate);
  // Adds a kept piece's text to the output, and its line end when it is the
  // line's last.
  void AddPiece(const LinePiece& piece);
  // The line end of a line of a list item waits for the next line to tell
  // whether the item ends there.
  void EndLine(const LinePiece& piece);
  void ReleaseEnd();
  void EndItem();

  LineSplitter lines_;
  LineRules rules_;
  LineText text_;
  LinePiece reading_;
  LinePiece waiting_line_;  // a line held until the next tells its fate
  bool waiting_ = false;
  bool waiting_blank_ = false;
  bool long_due_ = false;      // waiting_line_ is a long line's first piece, to pass
  bool long_dropped_ = false;  // the long line being read is dropped
  bool ended_ = false;
  // The line being handed on: whether its changed text is empty so far, its
  // last character, and the origin of its last character as written.
  bool line_empty_ = true;
  uint8_t line_last_ = 0;
  uint64_t line_last_origin_ = 0;
  // The list item open, and the line end of its last line so far, held with
  // the '.' that ends the item there if it has no terminator.
  bool in_item_ = false;
  bool end_held_ = false;
  MarkedText held_end_;
  bool dot_due_ = false;
  uint64_t dot_origin_ = 0;
  MarkedText out_;
};

}  // namespace stylar::markup

#pragma once
// HTML in a line: comments "<!-- ... -->" are removed and may span lines
// (`in_comment` carries one from line to line; an unclosed one removes the
// rest of the document); an autolink, '<' and a scheme and ':' or an e-mail
// address up to the next '>', becomes the word "link" with the origin of the
// '<'; another tag, '<' and a letter, '/' or '!' up to the next '>' on the
// line, is removed. Read from left to right; a '<' that begins none of these
// stays.
#include "markup/marked_text.h"

namespace stylar::markup {

void RemoveHtml(const MarkedText& in, bool& in_comment, MarkedText& out);

}  // namespace stylar::markup

#pragma once
// Backslash escapes and emphasis marks, in that order. A '\' before an ASCII
// punctuation character is removed (read from left to right, so "\\" leaves
// one). Then the emphasis marks "*", "**", "***", "_" and "__" are removed
// where they stand directly at a word's start, or at its end or directly
// before the closing punctuation that ends it ( . , ; : ! ? ) ] " ' ); a
// longer run of them is no mark and stays.
#include "markup/marked_text.h"

namespace stylar::markup {

void RemoveEscapes(const MarkedText& in, MarkedText& out);
void RemoveEmphasis(const MarkedText& in, MarkedText& out);

}  // namespace stylar::markup

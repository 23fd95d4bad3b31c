#pragma once
// Code spans: a run of backquotes, the text after it and the next run of the
// same length on the line become the word "code", with the origin of the
// first backquote. A run without its match stays as it is.
#include "markup/marked_text.h"

namespace stylar::markup {

void ReplaceCodeSpans(const MarkedText& in, MarkedText& out);

}  // namespace stylar::markup

#pragma once
// Images and links on one line: an image "![alt](target)" or "![alt][ref]"
// is removed; a link "[text](target)", "[text][ref]", or "[text]" followed
// by neither, becomes its text, in which images and links are read the same
// way. Brackets and parentheses pair as they nest; a link whose target or
// reference does not close on the line (one split over lines) stays as it is.
#include "markup/marked_text.h"

namespace stylar::markup {

void ReplaceLinks(const MarkedText& in, MarkedText& out);

}  // namespace stylar::markup

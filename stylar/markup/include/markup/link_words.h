#pragma once
// Words that are addresses become the word "link": a URL (a word holding
// "://" or beginning with "www."), an e-mail address (a word with an '@'
// that has a '.' followed by a letter somewhere after it) or a path (a word
// beginning with "/", "~/", "./" or "../" that holds a second '/'). The
// punctuation that opens the word ( ( [ " ' ) stays before "link", and the
// punctuation that closes it ( . , ; : ! ? ) ] " ' ) stays after; "link"
// takes the origin of the address's first character. Words are runs of
// characters other than spaces.
#include "markup/marked_text.h"

namespace stylar::markup {

void ReplaceLinkWords(const MarkedText& in, MarkedText& out);

}  // namespace stylar::markup

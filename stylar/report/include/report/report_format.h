#pragma once
// The two forms of the report mode's output, and its error line. Texts of
// the program (ratings, comments, messages) are code page 437 and written as
// UTF-8; the name of a file is written as it was given, also where a message
// names it, but for its control characters, which the text form and the
// error line show as "?" (ShownText) and JSON escapes.
#include <string>

#include "report/document_report.h"
#include "text/text.h"

namespace stylar {

// A code page 437 text in UTF-8, each character as the PC shows it.
std::string Utf8FromCp437(const Text& text);

// The text form of a rated document: its name on a line of its own, then for
// each kind two spaces, its title, a colon, the score, two spaces, the rating,
// "..." and the category, and each comment line after four spaces. Empty for
// a document that was not rated.
std::string ReportText(const DocumentReport& report);

// The JSON form, one line with its line end: {"file", "words", "sentences",
// "syllables", "words_per_sentence", then "reading_ease", "human_interest"
// and "negativity" for the kinds reported}, or {"file", "error"}. Bytes of
// the name that are not UTF-8 become U+FFFD; a message names a name that is
// not UTF-8 as the screen draws it.
std::string ReportJson(const DocumentReport& report);

// The line on standard error for a document that was not rated:
// "stylar: NAME: MESSAGE" with its line end.
std::string ReportErrorLine(const DocumentReport& report);

}  // namespace stylar

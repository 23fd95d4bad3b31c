/*
 * Holds the text of the help pages and picks one by topic. A page is a body, written line by line
 * from its first row, and an optional legend of keys whose entries carry their own screen rows.
 * DrawPage in the help code lays both out, so the line counts and row numbers here have to fit its
 * box.
 */
#include "shell/help_pages.h"

namespace stylar {

namespace {

// Seven lines from row 8 end on row 14, which leaves row 15 blank above the legend at row 16.
// Lines start at column 16 and the box interior ends at column 69, so 54 characters fit before the
// frame.
constexpr const char* kMenusBody[] = {
    "   Select a directory and/or file for text evalua-",
    "tion. Files MUST be ASCII files.  View the current",
    "file  selection  as a preview.  Only the first 100",
    "words  are evaluated.  Evaluate each for Readabil-",
    "ity, Human interest,  or Negativity.  Modify  your",
    "original  writing  to  reflect any changes you may",
    "wish  to  make  according  to  the Stylar comment.",
};
// In code page 437 these control codes are drawn as arrows. Keys start at column 20 and
// explanations at 30, so a key text must stay under ten characters to leave a gap.
constexpr HelpKey kMenusLegend[] = {
    {16, "\x1B \x12 \x1A", "Select a menu option"},
    {17, "ENTER", "Execute a selected menu option"},
    {18, "ESCAPE", "Continue operation or quit program"},
};

constexpr const char* kEditorBody[] = {
    "      Current directory is automatically placed in",
    "the entry field. Change directory with the follow-",
    "ing editing commands. Don't include a file name or",
    "wild cards!  Choose a file with Select File option.",
};
constexpr HelpKey kEditorLegend[] = {
    {13, "\x1D", "Move cursor right or left"},
    {14, "BS", "Destructive backspace to left"},
    {15, "Home", "Move cursor to beginning of line"},
    {16, "End", "Move cursor to end of line"},
    {17, "Del", "Delete character at cursor"},
    {18, "Ctrl-End", "Delete entire title line"},
};

// Eleven lines fill rows 8 to 18; the interior ends at row 19, so there is room for one more.
constexpr const char* kCountedBody[] = {
    "    Stylar reads and evaluates the first 100 words",
    "of an  evaluation file.   These MUST be ASCII text",
    "files,  and must be at least 100 words long.   All",
    "word  groupings  ending  with the punctuation '.',",
    "';', ':', '?', '!', ' -- ', and '...' are  counted",
    "as sentences.  Personal words include 'you', 'me',",
    "'I', 'he', 'she', etc. Negative words include 'no',",
    "'not', 'don't', etc.  Personal or negative senten-",
    "ces  include  one or more of the previous words or",
    "punctuations.   Readability is determined by  sen-",
    "tence length, and the number of syllables per word.",
};

constexpr const char* kFilesBody[] = {
    "    Stylar only evaluates ASCII text files, and no",
    "provision is made to read encrypted word processor",
    "files. Create evaluation files with your word pro-",
    "cessor by selecting 100+ word samples of files and",
    "printing  them  to  a  disk  as  ASCII text files.",
    "Syllables,  words,  and  sentences  are counted in",
    "the evaluation process. Non-Text files, those with",
    "abnormal punctuation,  or files with lines such as",
    "a row of  '-----'  cannot be counted for regular",
    "words and syllables. Since any of these would pol-",
    "lute the evaluation, Stylar rejects such files.",
};

}  // namespace

// The zero columns go with an empty legend and are not used for drawing. An unknown topic gives a
// blank page, so the box still opens and waits for Esc.
HelpPage HelpPageFor(int topic) {
  switch (topic) {
    case kHelpMenus: return HelpPage{8, kMenusBody, 20, 30, kMenusLegend};
    case kHelpDirectoryEditor: return HelpPage{8, kEditorBody, 23, 33, kEditorLegend};
    case kHelpCounting: return HelpPage{8, kCountedBody, 0, 0, {}};
    case kHelpFiles: return HelpPage{8, kFilesBody, 0, 0, {}};
    default: return HelpPage{8, {}, 0, 0, {}};
  }
}

}  // namespace stylar

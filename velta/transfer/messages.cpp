/*
 * Builds the longer texts shown to the user as plain strings; nothing here prints or reads an
 * answer. The multi-line screens pass their lines through one helper that ends them with CR LF,
 * while the failure texts are joined directly and finish with a one-character DOS code. No state
 * is kept between calls, so the functions can be called in any order.
 */
#include "transfer/messages.h"

#include "chapter/page_names.h"

namespace velta {
namespace {

// The one character a message shows for a DOS code.
char CodeCharacter(DosCode code) { return static_cast<char>('0' + static_cast<int>(code)); }

}  // namespace

// Appends CR LF after every line, the last included, so an empty entry gives a blank line. The
// views may point at temporary strings built in the caller's argument list; that works because the
// text is copied into the result before the call ends.
std::string CrLfLines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) {
    text.append(line);
    text.append("\r\n");
  }
  return text;
}

// The code is added to '0' to make one character, so a code of 5 ends the text with "[AX] = 5".
// Only values 0 to 9 give a digit, and no line break follows it.
std::string OpenFailureText(DosCode code) {
  return std::string(
             "VELTA couldn't open the specified input file, but not for any\r\n"
             " of the usual reasons.  Kindly report this message to author.  [AX] = ") +
         CodeCharacter(code);
}

std::string CreateFailureText(DosCode code) {
  return std::string("VELTA couldn't create the output file.  (Write protected maybe?)  [AX] = ") +
         CodeCharacter(code);
}

// The two words fill different places: "footnote" and "footnotes" give "asked for footnote info"
// and "doesn't have footnotes enabled".
std::string MissingFeatureText(std::string_view feature, std::string_view enabled_what) {
  return "\r\n  Error:  You asked for " + std::string(feature) +
         " info to be transferred, but the \"model\"\r\n          chapter doesn't have " +
         std::string(enabled_what) + " enabled.\r\n";
}

std::string PageQuestionText(std::uint8_t model_page, std::uint8_t second_page) {
  // Orientation and size are joined with nothing between them, so any space has to come from one
  // of the two texts.
  const std::string model_shape =
      std::string(OrientationText(model_page)) + std::string(PageSizeText(model_page));
  const std::string second_shape =
      std::string(OrientationText(second_page)) + std::string(PageSizeText(second_page));
  // The prompt is added outside the line list, so it starts on a fresh line and gets no CR LF of
  // its own here.
  return CrLfLines({"",
                    " Problem:  The two files do not have the same page size and/or orientation.",
                    "    The \"model\" file is in " + model_shape,
                    "    The second file is in " + second_shape,
                    "    What do you want to do?",
                    "       [a] Quit",
                    "       [b] Transfer the header/footer text only",
                    "       [c] Force the second file to conform to the \"model\" file (= risky)",
                    "",
                    " (Note:  Sometimes the settings in a .CHP file are inconsistent or out of",
                    "         date.  If you think these chapters should already match, select [a],",
                    "         then re-open each chapter in Ventura and Save it again.  That will",
                    "         usually bring the .CHP file data up to date.)"}) +
         std::string(kPromptText);
}

std::string ClosingText(std::string_view final_name, std::string_view backup_name) {
  return CrLfLines(
      {"",
       "  VELTA has created a new " + std::string(final_name) + " file as requested.",
       "  The original .CHP file has been kept as a backup named " + std::string(backup_name) + ".",
       "",
       "  .CHP files are tricky.  There is a small, unavoidable possibility that",
       "  your newly-modified .CHP file will not load in Ventura Publisher.  If",
       "  this happens, delete the new .CHP file and change the backup file's",
       "  extension back to .CHP.  Then load _both_ chapters into VP (one at a",
       "  time, of course) and save them out again.  After that, VELTA should",
       "  work with them."});
}

}  // namespace velta

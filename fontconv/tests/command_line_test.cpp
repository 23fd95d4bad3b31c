/*
 * Checks how ParseCommandLine turns a list of words into a Command, or into the reason it refuses
 * them. Describe flattens the Command into one line of text, so a table row needs only the words
 * and the text they should give. The first table holds accepted command lines; the second holds
 * refused ones, whose reason stands behind "usage: ". The rows share no state and may be put in
 * any order.
 */
#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fontconv {
namespace {

// Only a kScript command gets past the switch. For the other actions the text leaves out form,
// inputs and output, so a row for them says nothing about those fields.
std::string Describe(const Command& c) {
  std::string text;
  switch (c.action) {
    case Action::kDialogue: return "dialogue";
    case Action::kShowHelp: return "help";
    case Action::kShowVersion: return "version";
    case Action::kUsageError: return "usage: " + c.reason;
    case Action::kScript: break;
  }
  text = c.form == OutputForm::kPfm ? "pfm" : c.form == OutputForm::kPfb ? "pfb" : "hex";
  if (c.code_page == CodePage::kWindows1252) text += " 1252";
  if (c.force) text += " force";
  // No output adds nothing, while an output of "-" shows as " -o -", so the two can be told apart.
  if (c.output) text += " -o " + *c.output;
  // The brackets keep the inputs apart: an empty name shows as [], and one name with a space in it
  // differs from two names.
  for (const auto& input : c.inputs) text += " [" + input + "]";
  return text;
}

// Options may stand before, between or after the inputs, until "--" turns every later word into an
// input. So "--pfb -- -odd --pfm" has two inputs and a single form.
TEST(CommandLine, ReadsEachForm) {
  const struct {
    std::vector<std::string> arguments;
    std::string parsed;
  } cases[] = {
      {{}, "dialogue"},
      {{"--help"}, "help"},
      {{"--version"}, "version"},
      {{"--pfm", "a.afm"}, "pfm [a.afm]"},
      {{"a.bin", "--pfb", "b.hqx"}, "pfb [a.bin] [b.hqx]"},
      {{"--hex", "--force", "-o", "out.pfa", "in"}, "hex force -o out.pfa [in]"},
      {{"-o", "-", "--pfb", "in"}, "pfb -o - [in]"},
      {{"--pfb", "--", "-odd", "--pfm"}, "pfb [-odd] [--pfm]"},
      {{"--pfb", "--", "-"}, "pfb [-]"},
      {{"--pfb", ""}, "pfb []"},
      {{"--pfm", "--codepage=1252", "a.afm"}, "pfm 1252 [a.afm]"},
      {{"--codepage=1252", "--pfm", "--", "--codepage=1252"}, "pfm 1252 [--codepage=1252]"},
  };
  for (const auto& c : cases) {
    std::string joined;
    for (const auto& a : c.arguments) joined += a + " ";
    EXPECT_EQ(Describe(ParseCommandLine(c.arguments)), c.parsed) << joined;
  }
}

// Rows with more than one thing wrong fix which reason wins. "--codepage=1252 a" lacks a form and
// is told so, not that the code page is for --pfm only.
TEST(CommandLine, UsageErrorsSayWhy) {
  const struct {
    std::vector<std::string> arguments;
    std::string reason;
  } cases[] = {
      // The dialogue takes no words: a stray one is an error, not ignored.
      {{"font.afm", "x"}, "choose --pfm, --pfb or --hex"},
      {{"--", "--pfb", "x"}, "choose --pfm, --pfb or --hex"},  // after "--" nothing is an option
      {{"--"}, "choose --pfm, --pfb or --hex"},
      {{""}, "choose --pfm, --pfb or --hex"},
      {{"--helpme"}, "unknown option --helpme"},
      {{"--pdb", "x.bin"}, "unknown option --pdb"},
      {{"--help", "--version"}, "unknown option --help"},
      {{"--version", "x"}, "unknown option --version"},
      {{"--force", "a.afm"}, "choose --pfm, --pfb or --hex"},
      {{"-o", "x", "a"}, "choose --pfm, --pfb or --hex"},
      {{"--pfm", "--pfb", "a"}, "give only one of --pfm, --pfb and --hex"},
      {{"--hex", "--hex", "a"}, "give only one of --pfm, --pfb and --hex"},
      {{"--pfm"}, "no input file named"},
      {{"--pfm", "-o", "x.pfm"}, "no input file named"},
      {{"--pfm", "-o", "x.pfm", "a", "b"}, "-o takes one input only"},
      {{"--pfm", "a", "-o"}, "-o needs the name of the output"},
      {{"--pfm", "a", "-o", ""}, "-o needs the name of the output"},
      {{"--pfm", "-o", "x", "-o", "y", "a"}, "-o given twice"},
      {{"--pfb", "-x", "a"}, "unknown option -x"},
      {{"--pfb", "--help"}, "unknown option --help"},
      {{"--pfb", "-"}, "standard input is no input here; name the file"},
      {{"--pfb", "--codepage=1252", "a"}, "--codepage is for --pfm only"},
      {{"--codepage=1252", "--hex", "a"}, "--codepage is for --pfm only"},
      {{"--codepage=1252", "a"}, "choose --pfm, --pfb or --hex"},
      {{"--pfm", "--codepage=437", "a"}, "unknown code page '437'; --codepage allows 1252 only"},
      {{"--pfm", "--codepage=", "a"}, "unknown code page ''; --codepage allows 1252 only"},
      {{"--pfm", "--codepage", "1252", "a"}, "--codepage needs a value: 1252"},
      {{"--pfm", "--codepages=1252", "a"}, "unknown option --codepages=1252"},
  };
  for (const auto& c : cases) {
    std::string joined;
    for (const auto& a : c.arguments) joined += a + " ";
    // An accepted command line fails here too, since its text lacks the "usage: " in front.
    EXPECT_EQ(Describe(ParseCommandLine(c.arguments)), "usage: " + c.reason) << joined;
  }
}

}  // namespace
}  // namespace fontconv

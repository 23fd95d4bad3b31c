/*
 * Checks how the words of a command line become a Command: which action is chosen, which values
 * the script options carry, and which reason a refused line gives. Each test walks a table of word
 * lists through ParseCommandLine, and Show labels a failing case with its words. The tables
 * together also fix the order of judgement: words are read from left to right, and the first one
 * that asks for help or the version, or that is wrong, decides.
 */
#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace texfill {
namespace {

// Brackets keep word boundaries visible in a failure message: an empty word shows as "[]", and a
// file name with a space stays one word, as in "[-o] [my file.txt] ". No words at all give an
// empty label.
std::string Show(const Words& words) {
  std::string shown;
  for (const std::string& word : words) shown += "[" + word + "] ";
  return shown;
}

// Only the action is compared here, so a kUsageError row passes whatever its reason is; the
// reasons are pinned in RefusesAnythingButItsOptions.
TEST(ParseCommandLine, ChoosesTheForm) {
  const struct {
    Words args;
    Action action;
  } cases[] = {
      {{}, Action::kDialogue},
      {{"--help"}, Action::kShowHelp},
      {{"--version"}, Action::kShowVersion},
      // The dialogue takes no argument: any word at all is read as an option.
      {{"--help", "extra"}, Action::kShowHelp},
      {{"--verbose"}, Action::kUsageError},
      {{"./--help"}, Action::kUsageError},
      {{"out.txt", "10"}, Action::kUsageError},
      {{"--headlines"}, Action::kUsageError},
      {{""}, Action::kUsageError},
      {{"--length=1"}, Action::kScript},
      {{"--length", "1"}, Action::kScript},
      // Any script option makes every word count.
      {{"--headline"}, Action::kUsageError},
      {{"-o", "x"}, Action::kUsageError},
      {{"--seed=1"}, Action::kUsageError},
      {{"--length=1", "--help"}, Action::kShowHelp},
      {{"--version", "--spacing"}, Action::kShowVersion},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseCommandLine(c.args).action, c.action) << Show(c.args);
  }
}

// The rows cover both spellings of a value (joined and as the next word), the defaults when an
// option is left out (no headline, no spacing, no seed, output "-"), and a repeated --spacing,
// which is accepted. Blanks around a length are dropped, so "--length= 7 " is 7. The largest seed,
// 18446744073709551615, must arrive as UINT64_MAX without losing a digit.
TEST(ParseCommandLine, ReadsTheScriptOptions) {
  const struct {
    Words args;
    float length;
    bool headline;
    bool spacing;
    std::optional<uint64_t> seed;
    const char* output;
  } cases[] = {
      {{"--length=10.1"}, 10.1f, false, false, std::nullopt, "-"},
      {{"--length", "2", "--headline", "--spacing"}, 2, true, true, std::nullopt, "-"},
      {{"--spacing", "--length=0", "--spacing"}, 0, false, true, std::nullopt, "-"},
      {{"--length=-5", "--seed=0"}, -5, false, false, 0, "-"},
      {{"--length= 7 ", "--seed", "18446744073709551615"}, 7, false, false, UINT64_MAX, "-"},
      {{"--length=1.5E3", "-o", "out.txt"}, 1500, false, false, std::nullopt, "out.txt"},
      {{"--length=1", "-oout.txt"}, 1, false, false, std::nullopt, "out.txt"},
      {{"-o", "-", "--length=1"}, 1, false, false, std::nullopt, "-"},
      // The value of -o is the next word, whatever it looks like.
      {{"--length=1", "-o", "--headline"}, 1, false, false, std::nullopt, "--headline"},
      {{"--length=1", "-o", "my file.txt"}, 1, false, false, std::nullopt, "my file.txt"},
      // The empty length is 0, as the dialogue takes the empty answer.
      {{"--length="}, 0, false, false, std::nullopt, "-"},
      {{"--length=007", "--seed=0042"}, 7, false, false, 42, "-"},
  };
  for (const auto& c : cases) {
    Command line = ParseCommandLine(c.args);
    SCOPED_TRACE(Show(c.args));
    // A wrong action ends the whole test here, since the script fields mean nothing without
    // kScript; the reason is printed to tell why the line was refused.
    ASSERT_EQ(line.action, Action::kScript) << line.reason;
    // Compared exactly: 10.1 must become the same float as the literal 10.1f.
    EXPECT_EQ(line.script.layout.length_in_k, c.length);
    EXPECT_EQ(line.script.layout.headline, c.headline);
    EXPECT_EQ(line.script.layout.spacing, c.spacing);
    // Comparing optionals tells "no seed given" from "seed 0": the row with --seed=0 expects a
    // value, the row without --seed expects nullopt.
    EXPECT_EQ(line.script.seed, c.seed);
    EXPECT_EQ(line.script.output, c.output);
  }
}

// Reasons are compared in full, so rewording a message means changing its row. A faulty word is
// reported ahead of a missing length: "out.txt" before --length=1 is an unexpected argument, while
// --headline alone gets "--length=K is needed". A seed is stricter than a length, refusing a sign
// or a blank, and 18446744073709551616, one past the largest, is refused rather than wrapped to 0.
// Repeating --seed is an error even with the same value.
TEST(ParseCommandLine, RefusesAnythingButItsOptions) {
  const struct {
    Words args;
    const char* error;
  } cases[] = {
      {{"--headline"}, "--length=K is needed"},
      {{"--length"}, "--length needs a length in K"},
      {{"--length=1", "--length=2"}, "--length is given twice"},
      // What the dialogue answers with "Redo from start".
      {{"--length=ten"}, "not a length in K: 'ten'"},
      {{"--length=1,5"}, "not a length in K: '1,5'"},
      {{"--length=\"10\""}, "not a length in K: '\"10\"'"},
      {{"--length=10 K"}, "not a length in K: '10 K'"},
      {{"--length=1e39"}, "not a length in K: '1e39'"},
      {{"--length=nan"}, "not a length in K: 'nan'"},
      {{"--length=1", "--seed"}, "--seed needs a number"},
      {{"--length=1", "--seed=-1"}, "not a seed from 0 to 18446744073709551615: '-1'"},
      {{"--length=1", "--seed=+1"}, "not a seed from 0 to 18446744073709551615: '+1'"},
      {{"--length=1", "--seed= 1"}, "not a seed from 0 to 18446744073709551615: ' 1'"},
      {{"--length=1", "--seed="}, "not a seed from 0 to 18446744073709551615: ''"},
      {{"--length=1", "--seed=0x10"}, "not a seed from 0 to 18446744073709551615: '0x10'"},
      {{"--length=1", "--seed=18446744073709551616"},
       "not a seed from 0 to 18446744073709551615: '18446744073709551616'"},
      {{"--length=1", "--seed=1", "--seed=1"}, "--seed is given twice"},
      {{"--length=1", "-o"}, "-o needs a file name"},
      {{"--length=1", "-o", "a", "-o", "b"}, "-o is given twice"},
      {{"--length=1", "--verbose"}, "unknown option '--verbose'"},
      {{"--length=1", "--headline=yes"}, "unknown option '--headline=yes'"},
      {{"--length=1", "-x"}, "unknown option '-x'"},
      {{"--length=1", "out.txt"}, "unexpected argument 'out.txt'"},
      {{"--length=1", "-"}, "unexpected argument '-'"},
      // Alone, as the first word, or before --help: no word starts the dialogue.
      {{"--lenght=5"}, "unknown option '--lenght=5'"},
      {{"-"}, "unexpected argument '-'"},
      {{""}, "unexpected argument ''"},
      {{"out.txt", "--length=1"}, "unexpected argument 'out.txt'"},
      {{"extra", "--help"}, "unexpected argument 'extra'"},
      // A word's control characters never reach the terminal the reason goes to.
      {{"\x1b[2Jname\n"}, "unexpected argument '?[2Jname?'"},
      {{"--\x7f"}, "unknown option '--?'"},
      {{"--length=\t1\r"}, "not a length in K: '?1?'"},
      {{"--length=1", "--seed=\x1b"}, "not a seed from 0 to 18446744073709551615: '?'"},
  };
  for (const auto& c : cases) {
    Command line = ParseCommandLine(c.args);
    EXPECT_EQ(line.action, Action::kUsageError) << Show(c.args);
    EXPECT_EQ(line.reason, c.error) << Show(c.args);
  }
}

}  // namespace
}  // namespace texfill

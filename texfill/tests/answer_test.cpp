#include "answer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace texfill {
namespace {

struct AnswerCase {
  const char* line;
  bool accepted;
  const char* text;
};

TEST(ParseAnswer, FollowsTheLineInputRules) {
  const AnswerCase cases[] = {
      {"report.txt", true, "report.txt"},
      {"  \t report.txt", true, "report.txt"},  // leading blanks dropped
      {"report.txt   ", true, "report.txt"},    // trailing spaces dropped
      {"my file.txt", true, "my file.txt"},     // inner spaces kept
      {"name\t", true, "name\t"},               // only spaces are trailing blanks
      {"", true, ""},
      {"   ", true, ""},
      {"a,b", false, ""},  // comma outside quotes
      {",", false, ""},
      {"\"a,b\"", true, "a,b"},              // comma inside quotes
      {"  \" padded \"", true, " padded "},  // quotes keep the spaces
      {"\"quoted\"  \t", true, "quoted"},    // blanks after the quote
      {"\"quoted\"x", false, ""},            // characters after the quote
      {"\"quoted\",", false, ""},
      {"\"open to the end  ", true, "open to the end  "},  // no closing quote
      {"\"\"", true, ""},
      {"ab\"c", true, "ab\"c"},  // a quote inside is a character
  };
  for (const AnswerCase& c : cases) {
    Answer answer = ParseAnswer(c.line);
    EXPECT_EQ(answer.accepted, c.accepted) << "line [" << c.line << "]";
    if (c.accepted) {
      EXPECT_EQ(answer.text, c.text) << "line [" << c.line << "]";
    }
  }
}

struct LengthCase {
  const char* line;
  bool number;
  float value;
};

TEST(ParseLength, AcceptsDecimalNumbersOnly) {
  const LengthCase cases[] = {
      {"10.1", true, 10.1f},   {"  7", true, 7.0f},  {"0", true, 0.0f},  {"-3", true, -3.0f},
      {"+2.5", true, 2.5f},    {".5", true, 0.5f},   {"5.", true, 5.0f}, {"1e2", true, 100.0f},
      {"1.5D+1", true, 15.0f}, {"", true, 0.0f},  // the empty answer is 0
      {"abc", false, 0},       {"10k", false, 0},    {"1 0", false, 0},  {".", false, 0},
      {"-", false, 0},         {"1e", false, 0},     {"0x10", false, 0}, {"inf", false, 0},
      {"nan", false, 0},       {"\"10\"", false, 0},  // a quoted answer is text, not a number
      {"1e39", false, 0},                             // beyond single precision
      {"1,5", false, 0},
  };
  for (const LengthCase& c : cases) {
    std::optional<float> value = ParseLength(ParseAnswer(c.line));
    EXPECT_EQ(value.has_value(), c.number) << "line [" << c.line << "]";
    if (c.number && value) {
      EXPECT_EQ(*value, c.value) << "line [" << c.line << "]";
    }
  }
}

TEST(ParseLength, RoundsOnceToTheNearestSinglePrecisionValue) {
  // 10.1 in single precision is 10.1000003814697265625.
  std::optional<float> value = ParseLength(ParseAnswer("10.1"));
  ASSERT_TRUE(value);
  EXPECT_EQ(static_cast<double>(*value), 10.1000003814697265625);
}

TEST(IsYes, OnlyTheSingleLetterY) {
  const std::pair<const char*, bool> cases[] = {
      {"Y", true},
      {"y", true},
      {"  y  ", true},
      {"\"Y\"", true},
      {"yes", false},
      {"N", false},
      {"n", false},
      {"", false},
      {"YY", false},
      {"Y,", false},
  };
  for (const auto& [line, yes] : cases)
    EXPECT_EQ(IsYes(ParseAnswer(line)), yes) << "line [" << line << "]";
}

}  // namespace
}  // namespace texfill

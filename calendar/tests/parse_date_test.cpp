#include "parse_date.h"

#include <gtest/gtest.h>

#include <string>

#include "date_printer.h"

namespace calendar {
namespace {

struct ParseCase {
  std::string text;
  CalendarDate expected;
};

// Reads each text with "/" as the separator and names the failing one.
template <std::size_t N>
void ExpectParsed(const ParseCase (&cases)[N]) {
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.text);
    const CalendarDate date = ParseDate(c.text, '/');
    EXPECT_EQ(date.month, c.expected.month);
    EXPECT_EQ(date.day, c.expected.day);
    EXPECT_EQ(date.year, c.expected.year);
  }
}

TEST(ParseDate, ReadsMonthDayAndYearFields) {
  const ParseCase cases[] = {
      {"1/1/1992", {1, 1, 1992}},
      {" 9/1/2024", {9, 1, 2024}},  // the month text made from today's date
      {"12/1/92", {12, 1, 92}},
      {"13/1/1992", {13, 1, 1992}},
      {"0/1/1992", {0, 1, 1992}},
      {"1 2/1/1992", {12, 1, 1992}},  // every space is dropped
      {"1/1/19 92", {1, 1, 1992}},
      {"+3/1/-5", {3, 1, -5}},
      {"1/1/1992x", {1, 1, 0}},  // not a number
      {"1/1/abc", {1, 1, 0}},
      {"1/1/", {1, 1, 0}},
      {"1/1/-", {1, 1, 0}},
      {"/1/1992", {0, 1, 1992}},
      {"1/1/1/2", {1, 1, 1}},
      {"", {0, 0, 0}},
      {"7", {7, 0, 0}},
      // Past the 11 characters a DOS text held: leading zeros, huge numbers.
      {"12/1/0000001992", {12, 1, 1992}},
      {"1/1/123456789012345678901234567890", {1, 1, kFieldLimit}},
      {"1/1/-123456789012345678901234567890", {1, 1, -kFieldLimit}},
  };
  ExpectParsed(cases);
}

TEST(ParseDate, FindsAMonthNameAnywhereAndSkipsItsField) {
  const ParseCase cases[] = {
      {"JAN/1/1992", {1, 1, 1992}},
      {"jan/1/92", {1, 1, 92}},
      {"sEp/1/1992", {9, 1, 1992}},
      {"abc/1/1992", {0, 1, 1992}},
      // Longer words: the month is found and the fields after it still are.
      {"JANUARY/1/1992", {1, 1, 1992}},
      {"september/1/1752", {9, 1, 1752}},
      {"xmayx/1/92", {5, 1, 92}},
      // Every abbreviation found counts; the later month in the year wins.
      {"DECJAN/1/5", {12, 1, 5}},
      {"JANDEC/1/5", {12, 1, 5}},
      {"1/1/MAY", {5, 1, 0}},  // the search covers the whole text
  };
  ExpectParsed(cases);
}

TEST(ParseDate, SplitsAtTheSeparatorGiven) {
  EXPECT_EQ(ParseDate("3-14-1992", '-'), (CalendarDate{3, 14, 1992}));
  EXPECT_EQ(ParseDate("3/14/1992", '-'), (CalendarDate{0, 0, 0}));
}

}  // namespace
}  // namespace calendar

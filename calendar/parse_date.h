#pragma once
// Reading a date text such as "jan/1/92" or "12/1/1992".
#include <string>
#include <string_view>

#include "date_arithmetic.h"

namespace calendar {

// A field value is held within +-kFieldLimit: a longer number reads as the
// limit, so it is still seen as out of range rather than wrapping.
constexpr long kFieldLimit = 1'000'000'000;

// Returns text with the letters a to z as capitals; other bytes stay.
std::string ToCapitals(std::string_view text);

// Reads month, day and year, in that order, from fields of text separated by
// separator. The month is named when the text holds one of the abbreviations
// JAN to DEC in any letter case anywhere (the last one in calendar order
// wins); its field is then skipped. Spaces inside a field are ignored; an
// empty field or one that is not a decimal number (with an optional sign)
// reads as 0. Never fails; the caller checks the ranges.
CalendarDate ParseDate(std::string_view text, char separator);

}  // namespace calendar

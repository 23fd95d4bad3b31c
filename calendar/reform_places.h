#pragma once
// Where the Julian calendar ended: the countries known by their two-letter
// codes, and the WHERE of --reform=WHERE read into a Reform.
#include <optional>
#include <span>
#include <string_view>

#include "date_arithmetic.h"

namespace calendar {

// A country and the last day of the Julian calendar there (a Julian date).
struct ReformPlace {
  std::string_view code;  // in capitals
  CalendarDate last_julian_day;
};

// The known countries, in the order of their codes.
std::span<const ReformPlace> ReformPlaces();

// The first Julian day that may end the Julian calendar: 4 October 1582.
inline constexpr CalendarDate kFirstPossibleLastJulianDay{10, 4, 1582};

// Reads WHERE: a country code of ReformPlaces in any letter case; a date
// YYYY-MM-DD, the last Julian day, a Julian date from 1582-10-04 on;
// "gregorian" (the Gregorian calendar throughout) or "julian" (the Julian
// calendar throughout), in any letter case. Returns nothing for anything else.
std::optional<Reform> ParseReform(std::string_view where);

}  // namespace calendar

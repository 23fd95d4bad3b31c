/*
 * Builds the texts the program shows about itself and returns them as strings, leaving the
 * printing to the caller. The full help and the short usage share one constant for the Usage
 * lines, so the two cannot differ. The country table is made from ReformPlaces() on each call, so
 * it follows that list without a change here.
 */
#include "help_text.h"

#include <cstdio>
#include <string_view>

#include "reform_places.h"

namespace calendar {

namespace {

constexpr std::string_view kUsage =
    "Usage: calendar [--reform=WHERE] [month [year [outputfile]]]\n"
    "       calendar [--reform=WHERE] --year YEAR [outputfile]\n"
    "       calendar --help | --version\n";

// Ends with the heading of the country table, so PlaceTable's lines have to come right after it.
constexpr std::string_view kDescription =
    "Writes the calendar of one month, or of a whole year, as tagged text.\n"
    "\n"
    "  month           1 to 12, or a month name or its first three letters in\n"
    "                  any letter case (jan, Feb, MARCH); default: this month\n"
    "  year            0 to 99 mean 1900 to 1999; 100 to 32767 are taken as\n"
    "                  written; default: this year\n"
    "  outputfile      the file to write, CALENDAR.TXT when it is not given;\n"
    "                  an existing file is replaced\n"
    "  --year YEAR     the twelve months of YEAR (0 to 32767) in one file, each\n"
    "                  as for one month, with one Ctrl-Z at the end of the file\n"
    "  --reform=WHERE  where the Julian calendar ended; without it, 4 October\n"
    "                  1582 is followed by 15 October\n"
    "    CC            a country code below, in any letter case\n"
    "    YYYY-MM-DD    the last Julian day, from 1582-10-04 on\n"
    "    gregorian     the Gregorian calendar throughout\n"
    "    julian        the Julian calendar throughout\n"
    "Options come before month, year and outputfile.\n"
    "\n"
    "The last Julian day of each country:\n";

constexpr std::string_view kPackageNote =
    "The Debian package installs this program as tagcalendar, beside Debian's calendar.\n";

// Five "CC YYYY-MM-DD" entries to a line.
std::string PlaceTable() {
  std::string table;
  int column = 0;
  for (const ReformPlace& place : ReformPlaces()) {
    const CalendarDate& day = place.last_julian_day;
    // An entry with a four-digit year takes 15 characters and the closing NUL; snprintf cuts a
    // longer one to fit.
    char entry[32];
    // "%.2s" reads no more than two characters, so a two-letter code needs no NUL after it.
    std::snprintf(entry,
                  sizeof entry,
                  "  %.2s %04ld-%02ld-%02ld",
                  place.code.data(),
                  day.year,
                  day.month,
                  day.day);
    table += entry;
    if (++column % 5 == 0) table += '\n';
  }
  // Ends a row left short: 12 entries leave two on the last line, while after 10 the loop has
  // already ended it.
  if (column % 5 != 0) table += '\n';
  return table;
}

}  // namespace

std::string HelpText() {
  return std::string(kUsage) + std::string(kDescription) + PlaceTable() + "\n" +
         std::string(kPackageNote);
}

std::string ShortUsage() { return std::string(kUsage); }

std::string VersionText() {
  return std::string("calendar ") + CALENDAR_VERSION + "\nDocument suite " + SUITE_VERSION + "\n";
}

}  // namespace calendar

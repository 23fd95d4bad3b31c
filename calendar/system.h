#pragma once
// What a run of calendar needs of the world: the file system, today's date,
// and standard output and error.
//
// How a failure travels: a write to a stream returns 0 or the errno value
// captured at the failing call; the run decides what it means (a failed
// --help is status 1, a lost message changes no status).
#include <optional>
#include <string_view>

#include "date_arithmetic.h"
#include "file_system.h"

namespace calendar {

class System {
 public:
  virtual ~System() = default;

  virtual FileSystem& Files() = 0;

  // Today's local date, or nothing when the clock or the time zone cannot
  // tell it.
  virtual std::optional<CalendarDate> Today() = 0;

  // Write all of bytes to standard output or error; 0 or the errno.
  virtual int WriteOutput(std::string_view bytes) = 0;
  virtual int WriteError(std::string_view bytes) = 0;
};

}  // namespace calendar

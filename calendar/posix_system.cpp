/*
 * Reads the local date from the C library clock and sends both streams through the file system's
 * write loop.
 */
#include "posix_system.h"

#include <unistd.h>

#include <ctime>

namespace calendar {

std::optional<CalendarDate> PosixSystem::Today() {
  const std::time_t now = std::time(nullptr);
  if (now == static_cast<std::time_t>(-1)) return std::nullopt;
  std::tm local{};
  if (::localtime_r(&now, &local) == nullptr) return std::nullopt;
  // tm_mon counts from 0 and tm_year from 1900: 0 and 92 become January 1992.
  return CalendarDate{local.tm_mon + 1L, static_cast<long>(local.tm_mday), local.tm_year + 1900L};
}

int PosixSystem::WriteOutput(std::string_view bytes) { return files_.Write(STDOUT_FILENO, bytes); }

int PosixSystem::WriteError(std::string_view bytes) { return files_.Write(STDERR_FILENO, bytes); }

}  // namespace calendar

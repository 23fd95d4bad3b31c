#pragma once

namespace fontconv {

// How a conversion ended. kRefused and kWriteFailed have written their
// message to the error stream; kOutOfMemory is left to the caller to report.
enum class Outcome { kDone, kRefused, kWriteFailed, kOutOfMemory };

}  // namespace fontconv

#pragma once

namespace fontconv {

// How a conversion ended. Refused and WriteFailed have written their
// message to the error stream; OutOfMemory is left to the caller to report.
enum class Outcome { Done, Refused, WriteFailed, OutOfMemory };

}  // namespace fontconv

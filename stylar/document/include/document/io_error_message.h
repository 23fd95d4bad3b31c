#pragma once
// The plain words for the result code of a failed file or directory
// operation, as the error box and the report both give them.
#include "text/text.h"

namespace stylar {

// The message for a DOS code, naming `file`, `drive` and `dir` where it names
// them, whole (the error box cuts it to its 50 characters); any code it has no
// words for is "Unknown DOS Error Number : " and the number.
Text IoErrorMessage(int code, const Text& file, const Text& drive, const Text& dir);

}  // namespace stylar

#pragma once
// The words with which a failure of the file system ends the program.
#include <string>

namespace texfill {

// The message for an errno value: "Bad file name", "Path not found",
// "Path/File access error", "Permission denied", "Disk full", "Disk not
// ready" or "Device I/O error" for the common failures, the system's own
// description for any other. Never empty.
std::string FailureText(int error);

}  // namespace texfill

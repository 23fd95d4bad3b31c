#pragma once
// The DOS result codes of this system's failures.
#include <string>

namespace stylar {

// The DOS code for an errno. `reading` chooses kDosDiskReadError or
// kDosDiskWriteError for EIO. Never kDosOk: errors that no DOS code names
// give kDosGeneralFailure, which the messages show as an unknown code.
int DosCodeFromErrno(int err, bool reading = true);
// As DosCodeFromErrno for opening `path`: ENOENT is kDosFileNotFound when the
// directory holding it exists and kDosPathNotFound when it does not.
int DosCodeForOpen(int err, const std::string& path);

}  // namespace stylar

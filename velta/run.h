// One whole run of VELTA, from the command words to the exit code.
//
// How a failure travels: the file system returns each failing call's errno
// in its result; the transfer (transfer/transfer_chapters.h) turns a reason
// into VELTA's message on the console and exit code 1. A failed write of
// --help or --version is told here, on standard error, as
// "velta: standard output: REASON", with status 1; the messages of a
// transfer have nowhere else to go, and their exit code tells on its own.
#pragma once

#include "command_line.h"
#include "platform/system.h"

namespace velta {

// Transfers the settings the flags name from the model chapter into the
// second chapter, keeping the old second chapter as its "$HP" backup, and
// prints every message on the system's console (the banner first). Returns
// 0 after a completed transfer and 1 otherwise; the second chapter is then as
// it was, and the temporary output, once created, is removed. A lone --help
// or --version prints its text alone and returns 0, touching no file, or 1
// when it could not be written.
int Run(const Words& words, System& system);

}  // namespace velta

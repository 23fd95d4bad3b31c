#pragma once
// The FACELIST program, from its words to its exit code.
//
// How a failure travels: the file system returns each failing call's errno
// in its result; the run turns a reason into FACELIST's message on standard
// output and exit code 1 (the DOS codes of a failed open pick one of three
// messages; every failed read is the read message, every failed write or
// close of FACELIST.TXT the write message). A failed write of --help or
// --version is told on standard error as "facelist: standard output:
// REASON", with status 1; the messages of a specimen run have nowhere else
// to go, and their exit code tells on its own.
#include "command_line.h"
#include "system.h"

namespace facelist {

// The name of the specimen file, created in the current directory.
inline constexpr const char* kSpecimenName = "FACELIST.TXT";

// Runs FACELIST with the words that follow the program name: the width
// table name and an optional sample text ("--help" or "--version" alone
// print their text instead). Writes the banner and every message to the
// system's standard output and returns the exit code: 0 after the last
// typeface, 1 after any message or a --help or --version that could not be
// written.
int Run(const Words& words, System& system);

}  // namespace facelist

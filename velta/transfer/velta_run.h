// One whole run of VELTA, from the command words to the exit code.
#pragma once

#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/file_system.h"

namespace velta {

// Transfers the settings the flags name from the model chapter into the
// second chapter, keeping the old second chapter as its "$HP" backup; words
// are those after the program name. Prints every message on console. Returns
// 0 after a completed transfer and 1 otherwise; the second chapter is then as
// it was, and the temporary output, once created, is removed. A lone --help
// or --version prints its text and returns 0, touching no file.
int RunVelta(const std::vector<std::string>& words, FileSystem& files, Console& console);

}  // namespace velta

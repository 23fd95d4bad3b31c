#pragma once
// The FACELIST program, from its words to its exit code.
#include <string>
#include <vector>

namespace facelist {

// The name of the specimen file, created in the current directory.
inline constexpr const char* kSpecimenName = "FACELIST.TXT";

// Runs FACELIST with the words that follow the program name: the width
// table name and an optional sample text ("--help" or "--version" alone
// print their text instead). Appends everything meant for standard output to
// `console` and returns the exit code: 0 after the last typeface, 1 after
// any message.
int RunFacelist(const std::vector<std::string>& words, std::string& console);

}  // namespace facelist

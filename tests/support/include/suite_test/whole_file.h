#pragma once
// A whole file read or written at once, for tests.
#include <string>
#include <string_view>

namespace suite_test {

// The file's bytes; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);

// Replaces the file with `bytes`; false when it cannot be written whole.
bool WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace suite_test

/*
 * Makes a new directory the working directory of the whole process, so that relative paths in a
 * test and in the code it runs land there until TearDown goes back.
 */
#include "in_temp_dir.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace facelist::testing {

void InTempDir::SetUp() {
  previous_ = std::filesystem::current_path().string();
  std::string pattern = (std::filesystem::temp_directory_path() / "facelist-test-XXXXXX").string();
  // mkdtemp fills in the six X characters in place, so the pattern holds the real name only after
  // this call.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  dir_ = pattern;
  std::filesystem::current_path(dir_);
}

void InTempDir::TearDown() {
  std::filesystem::current_path(previous_);
  std::error_code ignored;
  // Removal needs the owner's rights on the directory, so they are restored first; the error code
  // keeps both calls from throwing.
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ignored);
  std::filesystem::remove_all(dir_, ignored);
}

void InTempDir::WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

void InTempDir::WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

bool InTempDir::Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::string InTempDir::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace facelist::testing

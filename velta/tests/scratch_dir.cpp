/*
 * Gives each test a directory of its own below the system's temporary path: the constructor makes
 * it, the file helpers resolve names inside it through Path(), and the destructor deletes it.
 */
#include "scratch_dir.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace velta::testing {

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "velta-test-XXXXXX").string();
  // mkdtemp() replaces the X's inside pattern itself, so pattern then holds the real name; on
  // failure path_ stays empty.
  path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  // A test may leave a directory without write permission behind.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void ScratchDir::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream(Path(name), std::ios::binary | std::ios::trunc) << bytes;
}

std::string ScratchDir::Read(const std::string& name) const {
  std::ifstream in(Path(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool ScratchDir::Has(const std::string& name) const {
  std::error_code ignored;
  // symlink_status() does not follow links, so a dangling symbolic link or a pipe counts as
  // present too.
  return std::filesystem::symlink_status(Path(name), ignored).type() !=
         std::filesystem::file_type::not_found;
}

std::vector<std::string> ScratchDir::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace velta::testing

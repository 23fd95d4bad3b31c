/*
 * Makes a folder with a unique name, offers helpers to fill and inspect it, and deletes it on
 * destruction. An empty path_ means that no folder was made, and an empty home_ that there is no
 * directory to return to. The destructor depends on its order: leave the folder, give the owner
 * back the permission bits, then remove the tree.
 */
#include "suite_test/temp_folder.h"

#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "suite_test/whole_file.h"

namespace suite_test {
namespace {

std::string WorkingDirectory() {
  char buffer[PATH_MAX];
  return ::getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string();
}

}  // namespace

TempFolder::TempFolder(Mode mode, Base where) {
  std::error_code error;
  const std::filesystem::path base =
      where == Base::kShortPath ? "/tmp" : std::filesystem::temp_directory_path(error);
  std::string pattern = (base / "suite-test-XXXXXX").string();
  char resolved[PATH_MAX];
  // mkdtemp replaces the X's inside `pattern` itself, and realpath needs the folder to exist, so
  // it comes second.
  if (!error && ::mkdtemp(pattern.data()) != nullptr &&
      ::realpath(pattern.c_str(), resolved) != nullptr)
    path_ = resolved;
  EXPECT_FALSE(path_.empty()) << "cannot make a temporary folder under " << base;
  if (mode == Mode::kEnter && !path_.empty()) {
    // Taken before the chdir, after which the old directory would no longer be known.
    home_ = WorkingDirectory();
    EXPECT_EQ(::chdir(path_.c_str()), 0) << path_;
  }
}

TempFolder::~TempFolder() {
  if (!home_.empty() && ::chdir(home_.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << home_;
  if (path_.empty()) return;
  std::error_code ignored;
  // A test may have taken the write or search bit off a folder inside.
  std::filesystem::permissions(
      path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator();
       it.increment(ignored)) {
    // The bits are added before the iterator steps into the folder, which it could not open
    // without them. Links are left out because permissions follows them and would change a target
    // outside the folder.
    if (it->is_directory(ignored) && !it->is_symlink(ignored))
      std::filesystem::permissions(it->path(),
                                   std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add,
                                   ignored);
  }
  std::filesystem::remove_all(path_, ignored);
}

// Joined as text, so a name with a leading slash still lands under the folder, where the library's
// path operator would drop the base.
std::string TempFolder::operator/(std::string_view name) const {
  return path_ + "/" + std::string(name);
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
  const std::string full = *this / name;
  std::error_code ignored;
  // An error here is left to show as the failed write below.
  std::filesystem::create_directories(std::filesystem::path(full).parent_path(), ignored);
  EXPECT_TRUE(WriteWholeFile(full, bytes)) << full;
  return full;
}

std::string TempFolder::Read(std::string_view name) const { return ReadWholeFile(*this / name); }

bool TempFolder::Has(std::string_view name) const {
  std::error_code ignored;
  return std::filesystem::symlink_status(*this / name, ignored).type() !=
         std::filesystem::file_type::not_found;
}

std::string TempFolder::MakeDir(std::string_view name) const {
  const std::string full = *this / name;
  std::error_code error;
  // A folder that is already there is no error.
  std::filesystem::create_directories(full, error);
  EXPECT_FALSE(error) << full << ": " << error.message();
  return full;
}

std::vector<std::string> TempFolder::Names() const {
  std::vector<std::string> names;
  std::error_code ignored;
  for (auto it = std::filesystem::directory_iterator(path_, ignored);
       it != std::filesystem::directory_iterator();
       it.increment(ignored))
    names.push_back(it->path().filename().string());
  // Directory iteration has no set order, so tests can compare the list only once it is sorted.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace suite_test

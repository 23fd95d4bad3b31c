#pragma once
// A fresh folder under the system's temporary folder for one test, removed
// with everything in it at the end; on request the working directory while
// the test runs.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace stylar {

class TempFolder {
 public:
  enum class Mode { kStayHere, kEnter };

  // kEnter makes the folder the working directory until the end of the test.
  explicit TempFolder(Mode mode = Mode::kStayHere) {
    std::string pattern = (std::filesystem::temp_directory_path() / "stylar-test-XXXXXX").string();
    char resolved[PATH_MAX];
    // Resolved, so that it compares equal with the working directory's name.
    if (::mkdtemp(pattern.data()) != nullptr && ::realpath(pattern.c_str(), resolved) != nullptr)
      path_ = resolved;
    EXPECT_FALSE(path_.empty()) << "no temporary folder";
    if (mode == Mode::kEnter && !path_.empty()) {
      home_ = Cwd();
      EXPECT_EQ(::chdir(path_.c_str()), 0) << path_;
    }
  }
  ~TempFolder() {
    if (!home_.empty() && ::chdir(home_.c_str()) != 0)
      ADD_FAILURE() << "cannot go back to " << home_;
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  // Writes `bytes` to the file `name` (folders on the way made); its path.
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string full = *this / name;
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    std::ofstream(full, std::ios::binary) << bytes;
    return full;
  }
  // Makes the folder `name` (folders on the way too); its path.
  std::string MakeDir(const std::string& name) const {
    const std::string full = *this / name;
    std::error_code error;
    EXPECT_TRUE(std::filesystem::create_directories(full, error)) << full;
    return full;
  }

  // The working directory's name.
  static std::string Cwd() {
    char buffer[PATH_MAX];
    return ::getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string();
  }

 private:
  std::string path_;
  std::string home_;
};

}  // namespace stylar

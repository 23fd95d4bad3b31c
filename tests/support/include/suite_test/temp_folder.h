#pragma once
// A fresh folder for one test under the system's temporary folder (TMPDIR),
// or under /tmp where its path must be short, removed with everything in it
// at the end, and whole files in it.
#include <string>
#include <string_view>
#include <vector>

namespace suite_test {

class TempFolder {
 public:
  enum class Mode { kStayHere, kEnter };
  // kShortPath makes the folder under /tmp whatever TMPDIR says, so that a
  // test that shows the folder's whole path in a field of fixed width (a
  // status line, a dialog) sees the same path, 22 characters, everywhere.
  enum class Base { kTmpdir, kShortPath };

  // kEnter makes the folder the working directory until the folder goes, so
  // that a test can name its files by relative paths whatever TMPDIR is.
  // A folder that cannot be made is a test failure, and Path() is empty.
  explicit TempFolder(Mode mode = Mode::kStayHere, Base base = Base::kTmpdir);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder's absolute path, links resolved (it equals getcwd() inside).
  const std::string& Path() const { return path_; }
  std::string operator/(std::string_view name) const;

  // Writes `bytes` to `name` (folders on the way made); returns its path.
  std::string Write(std::string_view name, std::string_view bytes) const;
  // The bytes of `name`; empty when it cannot be read.
  std::string Read(std::string_view name) const;
  // Whether `name` exists as anything, a dangling link included.
  bool Has(std::string_view name) const;
  // Makes the folder `name` (folders on the way too); returns its path.
  std::string MakeDir(std::string_view name) const;
  // The names directly in the folder, in byte order.
  std::vector<std::string> Names() const;

 private:
  std::string path_;
  std::string home_;  // the working directory to go back to, in kEnter
};

}  // namespace suite_test

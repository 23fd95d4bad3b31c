#pragma once
// Lines typed at a prompt, read from a file descriptor (standard input).
#include <optional>
#include <string>

namespace texfill {

// The longest answer kept; the rest of a longer line is read and dropped, so
// that a line without end cannot fill memory. No file name or number that
// the system can use is this long.
inline constexpr size_t kMaxLineLength = 65536;

class LineInput {
 public:
  explicit LineInput(int fd) : fd_(fd) {}

  // The next line without its line end (LF, or CR LF). A last line without a
  // line end is still a line. Returns nothing at the end of the input, and
  // also after a read error, which ends the input as the end would.
  std::optional<std::string> ReadLine();

 private:
  bool Fill();

  int fd_;
  bool ended_ = false;
  char buffer_[4096];
  size_t start_ = 0;
  size_t end_ = 0;
};

}  // namespace texfill

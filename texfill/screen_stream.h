#pragma once
// The bytes that go to the screen, gathered and sent out in large writes.
#include <string>
#include <string_view>

namespace texfill {

class ScreenStream {
 public:
  // Sends the bytes to a file descriptor (standard output).
  explicit ScreenStream(int fd) : fd_(fd) {}
  // Gathers every byte into *captured instead (for tests).
  explicit ScreenStream(std::string* captured) : captured_(captured) {}
  ~ScreenStream() { Flush(); }
  ScreenStream(const ScreenStream&) = delete;
  ScreenStream& operator=(const ScreenStream&) = delete;

  // Adds bytes for the screen; they go out at the next Flush, or sooner once
  // enough have gathered.
  void Put(std::string_view bytes);
  void Put(char byte);
  // Writes what is gathered. A screen that cannot be written to (a closed or
  // full standard output) loses the bytes: there is nowhere to report that.
  void Flush();

 private:
  int fd_ = -1;
  std::string* captured_ = nullptr;
  std::string pending_;
};

}  // namespace texfill

/*
 * Answers a call with an armed fault where one applies and otherwise hands it to the real
 * services. The two searches share a count of names found, which FindFirst restarts, while Read
 * keeps a running total of bytes across all handles; these counts decide when a fault strikes.
 */
#include "support/failing_file_services.h"

#include <algorithm>

namespace stylar {

bool FailingFileServices::Removed(const std::string& path) {
  if (removed_dir.empty()) return false;
  std::string whole = path;
  if (whole.empty() || whole[0] != '/') {
    std::string cwd;
    if (real_.GetCurrentDir(cwd) != kDosOk) return false;
    whole = cwd + "/" + whole;
  }
  // The added slash keeps a sibling out: with /t/a removed, /t/ab still exists.
  return whole == removed_dir || whole.starts_with(removed_dir + "/");
}

int FailingFileServices::CountFound(int code) {
  if (code == kDosOk) ++found_;
  return code;
}

int FailingFileServices::FindFirst(const std::string& pattern, uint8_t mask, SearchRecord& record) {
  found_ = 0;
  if (Removed(pattern)) return kDosPathNotFound;
  return CountFound(real_.FindFirst(pattern, mask, record));
}

int FailingFileServices::FindNext(SearchRecord& record) {
  if (search_fails_after >= 0 && found_ >= search_fails_after) {
    record.state.reset();
    return search_error;
  }
  return CountFound(real_.FindNext(record));
}

int FailingFileServices::GetCurrentDir(std::string& dir) {
  // The empty path becomes the real current directory plus a slash, so this asks whether that
  // directory itself is gone.
  if (Removed("")) return kDosPathNotFound;
  return real_.GetCurrentDir(dir);
}

int FailingFileServices::ChangeDir(const std::string& path) {
  if (!path.empty() && Removed(path)) return kDosPathNotFound;
  return real_.ChangeDir(path);
}

int FailingFileServices::OpenForReading(const std::string& path, int& handle) {
  if (vanished.contains(path)) return kDosFileNotFound;
  if (Removed(path)) return kDosPathNotFound;
  return real_.OpenForReading(path, handle);
}

int FailingFileServices::Read(int handle, uint8_t* buffer, int size, int& count) {
  count = 0;
  if (read_fails_after >= 0) {
    const long left = read_fails_after - bytes_read_;
    if (left <= 0) return read_error;
    // A read is cut at the limit: with 100 allowed and 90 read, a request for 64 asks for 10, and
    // the next one fails.
    size = static_cast<int>(std::min<long>(size, left));
  }
  const int code = real_.Read(handle, buffer, size, count);
  bytes_read_ += count;
  return code;
}

}  // namespace stylar

/*
 * Injects failures in front of a real file system and serves a document from memory. The faulty
 * one checks its armed faults first and passes what is left to the real one, counting names found
 * and bytes read to know when a fault is due. The memory one keeps a read position for each
 * handle, which opening adds and reading advances.
 */
#include "support/fakes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace stylar {

bool FaultyFileSystem::Removed(const std::string& path) {
  if (removed_dir.empty()) return false;
  std::string whole = path;
  if (whole.empty() || whole[0] != '/') {
    std::string cwd;
    // Asks the real file system, since this class's own GetCurrentDir calls Removed and would
    // recurse without end.
    if (real_.GetCurrentDir(cwd) != kDosOk) return false;
    whole = cwd + "/" + whole;
  }
  // Compared as text, so `removed_dir` must be absolute and without a final slash: "/a/b" covers
  // "/a/b/c" but not "/a/bc".
  return whole == removed_dir || whole.starts_with(removed_dir + "/");
}

int FaultyFileSystem::CountFound(int code) {
  if (code == kDosOk) ++found_;
  return code;
}

int FaultyFileSystem::FindFirst(const std::string& pattern, uint8_t mask, SearchRecord& record) {
  found_ = 0;
  if (Removed(pattern)) return kDosPathNotFound;
  return CountFound(real_.FindFirst(pattern, mask, record));
}

int FaultyFileSystem::FindNext(SearchRecord& record) {
  if (search_fails_after >= 0 && found_ >= search_fails_after) {
    record.state.reset();
    return search_error;
  }
  return CountFound(real_.FindNext(record));
}

int FaultyFileSystem::GetCurrentDir(std::string& dir) {
  // The empty path becomes the current directory plus "/", which matches the removed directory
  // itself as well as those inside it.
  if (Removed("")) return kDosPathNotFound;
  return real_.GetCurrentDir(dir);
}

int FaultyFileSystem::ChangeDir(const std::string& path) {
  if (!path.empty() && Removed(path)) return kDosPathNotFound;
  return real_.ChangeDir(path);
}

int FaultyFileSystem::OpenForReading(const std::string& path, int& handle) {
  if (vanished.contains(path)) return kDosFileNotFound;
  if (Removed(path)) return kDosPathNotFound;
  return real_.OpenForReading(path, handle);
}

int FaultyFileSystem::Read(int handle, uint8_t* buffer, int size, int& count) {
  count = 0;
  if (read_fails_after >= 0) {
    const long left = read_fails_after - bytes_read_;
    if (left <= 0) return read_error;
    // Shortened to end at the limit: with a limit of 10, reads of 8 give 8, then 2, then the
    // error.
    size = static_cast<int>(std::min<long>(size, left));
  }
  const int code = real_.Read(handle, buffer, size, count);
  bytes_read_ += count;
  return code;
}

int MemoryFileSystem::OpenForReading(const std::string& path, int& handle) {
  if (path != name_) return kDosFileNotFound;
  // Standard input holds place 0, so the first open gives handle 4.
  handle = kStandardInput + static_cast<int>(at_.size());
  at_.push_back(0);
  return kDosOk;
}

int MemoryFileSystem::Read(int handle, uint8_t* buffer, int size, int& count) {
  if (size <= 0) std::abort();
  size_t& at = At(handle);
  count = 0;
  if (at >= fail_from_) return failure_;
  // At the document's end this is 0, and the read succeeds with a count of 0.
  const size_t n =
      std::min({static_cast<size_t>(size), chunk_, bytes_.size() - at, fail_from_ - at});
  std::memcpy(buffer, bytes_.data() + at, n);
  at += n;
  count = static_cast<int>(n);
  return kDosOk;
}

size_t& MemoryFileSystem::At(int handle) {
  const size_t index = static_cast<size_t>(handle - kStandardInput);
  if (handle < kStandardInput || index >= at_.size()) std::abort();
  return at_[index];
}

}  // namespace stylar

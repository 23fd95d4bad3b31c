/*
 * Serves reads from kept copies of the inputs. Opening hands out a number that maps to a copy and
 * a position of its own, so several handles on one copy advance independently. Closing a handle
 * drops that entry alone, and the copy stays for the next open of the same path.
 */
#include "report/kept_file_system.h"

#include "platform/dos_codes.h"

namespace stylar {

void KeptFileSystem::Release() {
  // A handle still open on the document would point at nothing.
  for (auto it = readers_.begin(); it != readers_.end();) {
    it = it->second.input == document_.get() ? readers_.erase(it) : std::next(it);
  }
  // Only after the loop, which finds the document's readers by this pointer.
  document_.reset();
  document_path_.clear();
}

int KeptFileSystem::OpenReader(KeptInput& input) {
  const int handle = next_handle_++;
  readers_[handle] = Reader{&input, 0};
  return handle;
}

int KeptFileSystem::OpenForReading(const std::string& path, int& handle) {
  if (path == kStandardInputName) {
    if (!stdin_copy_) stdin_copy_ = std::make_unique<KeptInput>(files_, standard_input_, false);
    handle = OpenReader(*stdin_copy_);
    return kDosOk;
  }
  if (!document_ || path != document_path_) {
    // Done before the open, so a failed one leaves no document kept.
    Release();
    int real = -1;
    const int code = files_.OpenForReading(path, real);
    if (code != kDosOk) return code;
    // Owned, so dropping the copy closes the real handle.
    document_ = std::make_unique<KeptInput>(files_, real, true);
    document_path_ = path;
  }
  handle = OpenReader(*document_);
  return kDosOk;
}

int KeptFileSystem::Read(int handle, uint8_t* buffer, int size, int& count) {
  count = 0;
  const auto it = readers_.find(handle);
  if (it == readers_.end()) return kDosInvalidHandle;
  Reader& reader = it->second;
  const int code = reader.input->ReadAt(reader.position, buffer, size, count);
  // A failed read leaves count at 0, so the position stays put.
  reader.position += static_cast<uint64_t>(count);
  return code;
}

}  // namespace stylar

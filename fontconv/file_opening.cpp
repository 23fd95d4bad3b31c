/*
 * Turns names into streams by way of the file services. A descriptor that opens is either closed
 * here on failure or passed to StreamOver, which gives it to a FileStream; errors travel back in
 * the result beside a null stream.
 */
#include "file_opening.h"

#include <cerrno>

namespace fontconv {

OpenedStream StreamOver(FileSystem& files, int fd, FileStream::Use use, const FileFacts& facts,
                        int pending) {
  OpenedStream opened;
  opened.facts = facts;
  opened.stream = FileStream::Make(files, fd, use, true, pending);
  // Make does not close the descriptor when it fails, so it has to be closed here.
  if (opened.stream == nullptr) {
    files.Close(fd);
    opened.error = ENOMEM;
  }
  return opened;
}

OpenedStream OpenForRead(FileSystem& files, const std::string& name) {
  const OpenedFile file = files.OpenForReading(name);
  if (file.fd < 0) {
    OpenedStream failed;
    failed.error = file.error;
    failed.facts = file.facts;
    return failed;
  }
  return StreamOver(files, file.fd, FileStream::Use::kRead, file.facts, file.pending);
}

bool NamesExistingFile(FileSystem& files, const std::string& name) {
  const FileFacts facts = files.Stat(name);
  return facts.Exists() && !facts.IsDirectory();
}

OpenedStream OpenForWrite(FileSystem& files, const std::string& name, const FileFacts& input) {
  OpenedStream failed;
  // Opened without truncation first, so that the input itself can be
  // recognised before a byte of it is lost.
  const OpenedFile file = files.OpenForWriting(name, true);
  failed.error = file.error;
  if (file.fd < 0) return failed;
  // The comparison must come before Truncate: on a match EEXIST is set, truncation is skipped and
  // the input keeps its bytes. What is not a regular file is not truncated.
  failed.error = file.facts.SameFileAs(input) ? EEXIST : 0;
  if (failed.error == 0 && file.facts.IsRegular()) failed.error = files.Truncate(file.fd);
  if (failed.error != 0) {
    files.Close(file.fd);
    return failed;
  }
  return StreamOver(files, file.fd, FileStream::Use::kWrite, file.facts);
}

}  // namespace fontconv

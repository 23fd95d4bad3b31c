#include "transfer/finish.h"

#include <cerrno>

namespace velta {
namespace {

// Where hard links are not to be had (FAT file systems), the backup is made
// as a copy of the chapter instead; the chapter itself is not touched.
bool CopyToBackup(FileSystem& files, const FinishNames& names) {
  const OpenedFile source = files.OpenForReading(names.final_name);
  if (source.fd < 0) return false;
  const OpenedFile backup = files.CreateOutput(names.backup_name, names.mode);
  if (backup.fd < 0) {
    files.Close(source.fd);
    return false;
  }
  ChapterInput input(files, source.fd);
  ChapterOutput copy(files, backup.fd);
  const bool copied = copy.CopyRest(input) == StreamOutcome::kOk && files.Sync(backup.fd) == 0;
  const bool closed = files.Close(backup.fd) == 0;
  files.Close(source.fd);
  if (copied && closed) return true;
  files.Remove(names.backup_name);
  return false;
}

bool IsLinkUnsupported(int error) {
  return error == EPERM || error == EOPNOTSUPP || error == EMLINK;
}

}  // namespace

bool FinishTransfer(FileSystem& files, ChapterOutput& output, int second_fd,
                    const FinishNames& names) {
  if (second_fd >= 0) files.Close(second_fd);
  // A close can be the first to report a failed write (NFS, quotas).
  const bool written = output.Flush() && files.Sync(output.Descriptor()) == 0;
  const bool closed = files.Close(output.Descriptor()) == 0;
  if (!written || !closed) return false;

  const int removed = files.Remove(names.backup_name);
  if (removed != 0 && removed != ENOENT) return false;

  const int linked = files.Link(names.final_name, names.backup_name);
  if (linked != 0) {
    if (!IsLinkUnsupported(linked)) return false;
    if (!CopyToBackup(files, names)) return false;
  }

  if (files.Rename(names.temporary_name, names.final_name) != 0) return false;
  files.SyncDirectoryOf(names.final_name);  // the rename is done; this only makes it durable sooner
  return true;
}

}  // namespace velta

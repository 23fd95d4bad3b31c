#include "transfer/finish.h"

#include <cerrno>

namespace velta {
namespace {

// Where hard links are not to be had (FAT file systems), the backup is made
// as a copy of the chapter instead; the chapter itself is not touched.
bool CopyToBackup(FileSystem& files, const FinishNames& names) {
  OwnedFile source(files, files.OpenForReading(names.final_name).fd);
  if (source.Descriptor() < 0) return false;
  OwnedFile backup(files, files.CreateOutput(names.backup_name, names.mode).fd);
  if (backup.Descriptor() < 0) return false;
  ChapterInput input(files, source.Descriptor());
  ChapterOutput copy(files, backup.Descriptor());
  const bool copied =
      copy.CopyRest(input) == StreamOutcome::kOk && files.Sync(backup.Descriptor()) == 0;
  const bool closed = backup.Close() == 0;
  if (copied && closed) return true;
  files.Remove(names.backup_name);
  return false;
}

bool IsLinkUnsupported(int error) {
  return error == EPERM || error == EOPNOTSUPP || error == EMLINK;
}

}  // namespace

bool FinishTransfer(FileSystem& files, ChapterOutput& output, OwnedFile& output_file,
                    OwnedFile& second_file, const FinishNames& names) {
  second_file.Close();
  // A close can be the first to report a failed write (NFS, quotas).
  const bool written = output.Flush() && files.Sync(output_file.Descriptor()) == 0;
  const bool closed = output_file.Close() == 0;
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

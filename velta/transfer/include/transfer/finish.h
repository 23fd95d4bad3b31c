// Putting the merged chapter in place of the second chapter, keeping the
// old one as the backup.
#pragma once

#include <string>

#include "chapter/chapter_stream.h"
#include "platform/file_system.h"
#include "platform/owned_file.h"

namespace velta {

struct FinishNames {
  std::string final_name;      // the second chapter
  std::string temporary_name;  // where output was written
  std::string backup_name;
  mode_t mode = 0644;  // permission bits for a backup that has to be copied
};

// Closes the second chapter, flushes output to disk and closes its file,
// removes an older backup, makes the second chapter's file the backup and
// renames the output over the chapter. At every moment the chapter's name
// holds its old or its new complete content. Returns false after any
// failure; the old chapter is then still under its name and the caller
// removes the temporary output. Both files are closed in every case.
bool FinishTransfer(FileSystem& files, ChapterOutput& output, OwnedFile& output_file,
                    OwnedFile& second_file, const FinishNames& names);

}  // namespace velta

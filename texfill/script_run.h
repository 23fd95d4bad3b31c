#pragma once
// The script form's one job: the greeked file for the options, with no
// prompt, no total and no notice.
#include "block_chooser.h"
#include "command_line.h"
#include "file_system.h"
#include "texfill.h"

namespace texfill {

// Writes the text the dialogue would write for the same answers, with the
// blocks of the options' seed (fresh_seed when they give none), to the
// output of the options: standard output for "-", else the file,
// created or emptied (a device is written to as it is; a pipe that nobody
// reads fails at once instead of waiting). Returns exit code 0 and no
// message on success; after a failure, exit code 1, the errno, and the
// message "texfill: NAME: " with the dialogue's words for it (NAME is the
// file with its control characters shown as '?', or "standard output").
RunResult RunScript(const ScriptOptions& options, FileSystem& files, uint64_t fresh_seed);

}  // namespace texfill

// One transfer, from the names as typed to the exit code.
#pragma once

#include <string>

#include "platform/console.h"
#include "platform/file_system.h"
#include "transfer/feature_switches.h"

namespace velta {

// Completes and finds both names, opens the model and then the second
// chapter, creates the temporary output beside the second chapter, merges
// the switched-on settings of the model into it and puts it in place of the
// second chapter, which is kept as its "$HP" backup. Prints every message on
// console. Returns 0 after a completed transfer and 1 otherwise; the second
// chapter is then as it was, and the temporary output, once created, is
// gone, also when a signal ends the run.
//
// The file system's reasons (errno) become VELTA's messages here: a DOS code
// for an open or a create, a read or a write error for the rest, a full disk
// always a write error.
int TransferChapters(const std::string& model_typed, const std::string& second_typed,
                     const FeatureSwitches& switches, FileSystem& files, Console& console);

}  // namespace velta

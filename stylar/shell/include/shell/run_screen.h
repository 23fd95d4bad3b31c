#pragma once
// The full screen, on a PC and a file system that the caller chooses: the
// real terminal and disk, or a headless console and a fake.
#include "platform/file_system.h"
#include "platform/pc.h"

namespace stylar {

// The full screen on `pc` with `files`: the title screen, the menus until
// the user quits, the exit screen. No failure ends it; returns the exit code,
// which is always 0.
int RunScreen(Pc& pc, FileSystem& files);

}  // namespace stylar

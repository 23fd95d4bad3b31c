#pragma once
// The whole program, on a PC and a set of file services that the caller
// chooses: the real terminal and disk, or a headless console and a fake.
#include "platform/file_services.h"
#include "platform/pc.h"

namespace stylar {

// The whole program on `pc` with `files`: the title screen, the menus until
// the user quits, the exit screen. No failure ends it; returns the exit code,
// which is always 0.
int RunStylar(Pc& pc, FileServices& files);

}  // namespace stylar

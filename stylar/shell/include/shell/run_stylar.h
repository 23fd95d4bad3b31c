#pragma once
#include "platform/file_services.h"
#include "platform/pc.h"

namespace stylar {

// The whole program on the given PC: title screen, menus until the user
// quits, the exit screen. Returns the exit code (0).
int RunStylar(Pc& pc, FileServices& files);

}  // namespace stylar

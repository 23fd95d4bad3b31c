// Removing the temporary output when Ctrl-C, a hang-up or a kill ends the run.
#pragma once

#include <string>

namespace velta {

// While armed, SIGINT, SIGTERM and SIGHUP remove the file at path (which
// must outlive the arming) and then end the program as the signal would.
// Disarming puts the previous handlers back.
void ArmInterruptCleanup(const std::string& path);
void DisarmInterruptCleanup();

}  // namespace velta

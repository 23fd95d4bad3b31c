#pragma once
// Everything the shell and the engine draw and read keys through.
#include "toolkit/console.h"
#include "toolkit/help.h"
#include "toolkit/keys.h"
#include "toolkit/palette.h"
#include "toolkit/screen.h"
#include "toolkit/shell_state.h"
#include "toolkit/windows.h"

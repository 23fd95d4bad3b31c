#pragma once
// The whole window toolkit: the screen, its console, keys, palettes and boxes.
#include "toolkit/console.h"
#include "toolkit/keys.h"
#include "toolkit/palette.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

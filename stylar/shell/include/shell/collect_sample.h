#pragma once
// The viewer's reading of the sample: display lines collected from the
// chosen document until it ends or 100 words are counted, the first 16 of
// them shown in the work area.
#include <cstdint>

#include "shell/shell_state.h"

namespace stylar {

constexpr int kShownLines = 16;

// What one collection has read.
struct SampleTally {
  int64_t lines = 0;  // display lines read, shown or not
  int words = 0;      // their words
};

// Reads SampleFile from where it stands (just reset) as the viewer does,
// writing each of the first 16 display lines at rows 6 to 21, column 3, in
// SampleAttr, and counting into `tally`. A display line ends after 76
// characters, at a carriage return, or at a line feed that follows none;
// its control characters are removed. Returns false when Esc (polled before
// every character) or a read error, whose message it has shown, ended it.
bool CollectSample(ShellState& shell, SampleTally& tally);

}  // namespace stylar

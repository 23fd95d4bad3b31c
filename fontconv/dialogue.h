#pragma once
// The question-and-answer dialogue of fontconv: one metric file, then one
// outline, each from prompts answered on the input stream.

#include <cstdio>

#include "node_allocator.h"

namespace fontconv {

struct DialogueStreams {
  std::FILE* answers;  // the user's lines
  std::FILE* prompts;  // prompts, the notice and the file messages
  std::FILE* errors;   // the conversions' error messages
};

// Runs the whole dialogue and returns the program's exit code: 0 when it
// reaches its end (whatever the conversions reported, and also when the
// answers end at a prompt), 255 after "Malloc error\n".
int RunDialogue(const DialogueStreams& streams, NodeAllocator allocator = {});

}  // namespace fontconv

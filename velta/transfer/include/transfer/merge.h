// Building the merged chapter: both chapters read once, in step, from the
// first line through the tail records, then the rest of the second chapter.
#pragma once

#include "chapter/chapter_stream.h"
#include "platform/console.h"
#include "transfer/feature_switches.h"

namespace velta {

// Why a merge stopped. kQuit is the answer "a" (or the end of standard input)
// to the page question. A chapter that ends before its remainder is kFormat.
enum class MergeFault {
  kNone,
  kFormat,
  kVersion,
  kFootnotesMissing,
  kHeadersMissing,
  kFootersMissing,
  kReadFailed,
  kWriteFailed,
  kQuit,
};

// Writes to output the second chapter with the switched-on settings taken
// from the model, asking the page question on console when the page shapes
// differ. Returns the first failure met, in the order the chapters are read
// (the model's byte before the second chapter's); output is then incomplete.
// On kNone the output holds the whole chapter but may still be buffered.
MergeFault MergeChapters(ChapterInput& model, ChapterInput& second, ChapterOutput& output,
                         const FeatureSwitches& switches, Console& console);

}  // namespace velta

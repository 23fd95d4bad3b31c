/*
 * Runs one transfer from two typed names to a result code. Both chapters are opened before a
 * temporary output is created beside the names derived from the second one; the merge then writes
 * to that output, and only a merge without a fault goes on to the finishing step. Failures to open
 * or create print their message at once, while later faults travel back as a value and are
 * reported after the temporary file has been removed.
 */
#include "transfer/transfer_chapters.h"

#include <cerrno>

#include "chapter/chapter_stream.h"
#include "platform/dos_error.h"
#include "platform/exit_undo.h"
#include "platform/owned_file.h"
#include "transfer/chapter_names.h"
#include "transfer/finish.h"
#include "transfer/merge.h"
#include "transfer/messages.h"

namespace velta {
namespace {

// Opens one chapter for reading; when it cannot be opened, prints the
// open-failure message that fits and holds -1. mode gets its permission bits.
OwnedFile OpenChapter(FileSystem& files, Console& console, const std::string& path, mode_t& mode) {
  const OpenedFile opened = files.OpenForReading(path);
  // Set before the descriptor is checked, so the caller's value is overwritten even when the open
  // fails.
  mode = opened.mode;
  if (opened.fd >= 0) return OwnedFile(files, opened.fd);
  // ENOENT is reported both for a missing file and for a missing directory on the way to it, so
  // the directory is looked up to tell them apart. Other errors skip that lookup.
  const bool missing_directory = opened.error == ENOENT && !files.Exists(DirectoryOf(path));
  const DosCode code = DosErrorCode(opened.error, missing_directory);
  if (code == DosCode::kFileNotFound) {
    console.Print(kNotFoundText);
  } else if (code == DosCode::kPathNotFound) {
    console.Print(kNoDirectoryText);
  } else {
    console.Print(OpenFailureText(code));
  }
  return OwnedFile(files, -1);
}

// Creates the temporary output with the second chapter's permission bits;
// when it cannot be created, prints why and holds -1.
OwnedFile CreateTemporary(FileSystem& files, Console& console, const FinishNames& names) {
  const OpenedFile created = files.CreateOutput(names.temporary_name, names.mode);
  if (created.fd < 0) {
    // A full disk is tested first and gets the same text as a write fault during the merge; other
    // errors show their DOS code.
    console.Print(IsDiskFull(created.error)
                      ? std::string(kWriteErrorText)
                      : CreateFailureText(DosErrorCode(created.error, false)));
  }
  return OwnedFile(files, created.fd);
}

// Merges the chapters into the output and puts it in place. Returns the
// fault that stopped it, kNone after success; the model is closed either way.
MergeFault MergeAndFinish(FileSystem& files, Console& console, OwnedFile& model_file,
                          OwnedFile& second_file, OwnedFile& output_file,
                          const FeatureSwitches& switches, const FinishNames& names) {
  // The streams work on descriptors still owned by the OwnedFile objects, so those files must stay
  // open for as long as the streams are in use.
  ChapterInput model(files, model_file.Descriptor());
  ChapterInput second(files, second_file.Descriptor());
  ChapterOutput output(files, output_file.Descriptor());
  const MergeFault fault = MergeChapters(model, second, output, switches, console);
  // Closed before the fault is checked, so both outcomes release the model. The second file and
  // the output stay open because the finishing step still takes them.
  model_file.Close();
  if (fault != MergeFault::kNone) return fault;
  return FinishTransfer(files, output, output_file, second_file, names) ? MergeFault::kNone
                                                                        : MergeFault::kWriteFailed;
}

// Quitting prints nothing, though the caller still returns 1 for it. There is no default case, so
// a newly added fault would also print nothing until it is given a case here.
void PrintMergeFault(Console& console, MergeFault fault) {
  switch (fault) {
    case MergeFault::kNone:
    case MergeFault::kQuit: break;
    case MergeFault::kFormat: console.Print(kFormatText); break;
    case MergeFault::kVersion: console.Print(kVersionText); break;
    case MergeFault::kFootnotesMissing:
      console.Print(MissingFeatureText("footnote", "footnotes"));
      break;
    case MergeFault::kHeadersMissing: console.Print(MissingFeatureText("header", "headers")); break;
    case MergeFault::kFootersMissing: console.Print(MissingFeatureText("footer", "footers")); break;
    case MergeFault::kReadFailed: console.Print(kReadErrorText); break;
    case MergeFault::kWriteFailed: console.Print(kWriteErrorText); break;
  }
}

}  // namespace

int TransferChapters(const std::string& model_typed, const std::string& second_typed,
                     const FeatureSwitches& switches, FileSystem& files, Console& console) {
  const ChapterName model_name = FindChapter(files, CompleteName(model_typed));
  const ChapterName second_name = FindChapter(files, CompleteName(second_typed));
  // All three names come from the second chapter, as the model is only read. The permission bits
  // are not known yet; opening the second chapter below fills them in, which must happen before
  // the temporary file is created with them.
  FinishNames names{
      second_name.path, WithExtension(second_name, "$$$"), WithExtension(second_name, "$HP")};

  mode_t model_mode = 0;
  OwnedFile model = OpenChapter(files, console, model_name.path, model_mode);
  if (model.Descriptor() < 0) return 1;
  OwnedFile second = OpenChapter(files, console, second_name.path, names.mode);
  if (second.Descriptor() < 0) return 1;
  OwnedFile output = CreateTemporary(files, console, names);
  if (output.Descriptor() < 0) return 1;

  // Registered only once the file has been created, so an earlier return leaves nothing to undo.
  const exit_undo::Token removal = exit_undo::RemoveFile(names.temporary_name);
  const MergeFault fault = MergeAndFinish(files, console, model, second, output, switches, names);
  if (fault != MergeFault::kNone) {
    // Both files are closed before the temporary one is removed by name. The model was already
    // closed during the merge step.
    second.Close();
    output.Close();
    files.Remove(names.temporary_name);
  }
  // Reached on success and on failure alike. On failure it comes after the explicit removal, so
  // the registration stays in force until the file has been dealt with.
  exit_undo::Forget(removal);
  if (fault != MergeFault::kNone) {
    PrintMergeFault(console, fault);
    return 1;
  }
  console.Print(ClosingText(names.final_name, names.backup_name));
  return 0;
}

}  // namespace velta

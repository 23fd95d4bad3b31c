/*
 * Carries one transfer from the command words to an exit code: 0 for a finished transfer, help or
 * version, 1 for everything else, the quit answer included. The merged chapter is written under a
 * temporary name and takes the second chapter's name only in FinishTransfer, so a failed merge
 * leaves the old chapter in place. Each failing exit closes the files opened so far and, once the
 * temporary file exists, removes it.
 */
#include "transfer/velta_run.h"

#include <cerrno>

#include "chapter/chapter_stream.h"
#include "platform/dos_error.h"
#include "platform/interrupt_cleanup.h"
#include "transfer/chapter_names.h"
#include "transfer/command_line.h"
#include "transfer/finish.h"
#include "transfer/merge.h"
#include "transfer/messages.h"

namespace velta {
namespace {

// Opens one chapter, printing the open-failure message that fits; -1 then.
OpenedFile OpenChapter(FileSystem& files, Console& console, const std::string& path) {
  const OpenedFile opened = files.OpenForReading(path);
  if (opened.fd >= 0) return opened;
  // ENOENT covers both a missing file and a missing directory; looking up the directory tells the
  // two messages apart.
  const bool missing_directory = opened.error == ENOENT && !files.Exists(DirectoryOf(path));
  const DosCode code = DosErrorCode(opened.error, missing_directory);
  if (code == DosCode::kFileNotFound) {
    console.Print(kNotFoundText);
  } else if (code == DosCode::kPathNotFound) {
    console.Print(kNoDirectoryText);
  } else {
    console.Print(OpenFailureText(code));
  }
  return opened;
}

void PrintMergeFault(Console& console, MergeFault fault) {
  switch (fault) {
    // RunVelta passes no kNone here, and a user who chose to quit gets no error text.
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

int RunVelta(const std::vector<std::string>& words, FileSystem& files, Console& console) {
  const CommandLine command = ParseCommandLine(words);
  // Handled ahead of the banner, so the text is printed alone.
  if (command.kind == CommandKind::kHelp) {
    console.Print(UsageText());
    return 0;
  }
  if (command.kind == CommandKind::kVersion) {
    console.Print(VersionText());
    return 0;
  }
  console.Print(BannerText());
  if (command.kind == CommandKind::kUsage) {
    console.Print(UsageText());
    return 1;
  }
  const ChapterName model_name = FindChapter(files, CompleteName(command.model));
  const ChapterName second_name = FindChapter(files, CompleteName(command.second));
  // "BOOK.CHP" gives "BOOK.$$$" and "BOOK.$HP" in the same directory, which the rename and the
  // hard link need, as neither can cross file systems.
  FinishNames names{
      second_name.path, WithExtension(second_name, "$$$"), WithExtension(second_name, "$HP")};

  const OpenedFile model_file = OpenChapter(files, console, model_name.path);
  if (model_file.fd < 0) return 1;
  const OpenedFile second_file = OpenChapter(files, console, second_name.path);
  if (second_file.fd < 0) {
    files.Close(model_file.fd);
    return 1;
  }
  names.mode = second_file.mode;
  const OpenedFile output_file = files.CreateOutput(names.temporary_name, second_file.mode);
  if (output_file.fd < 0) {
    // A full disk is reported as a write error, not as a failed create.
    console.Print(IsDiskFull(output_file.error)
                      ? std::string(kWriteErrorText)
                      : CreateFailureText(DosErrorCode(output_file.error, false)));
    files.Close(model_file.fd);
    files.Close(second_file.fd);
    return 1;
  }
  // Armed only once the file exists; both ways out below disarm it.
  ArmInterruptCleanup(names.temporary_name);

  MergeFault fault = MergeFault::kNone;
  bool finished = false;
  {
    ChapterInput model(files, model_file.fd);
    ChapterInput second(files, second_file.fd);
    ChapterOutput output(files, output_file.fd);
    fault = MergeChapters(model, second, output, command.switches, console);
    files.Close(model_file.fd);
    if (fault == MergeFault::kNone) {
      // FinishTransfer closes the output and the second chapter even when it fails; the other
      // branch has to close them itself.
      finished = FinishTransfer(files, output, second_file.fd, names);
      if (!finished) fault = MergeFault::kWriteFailed;
    } else {
      files.Close(second_file.fd);
      files.Close(output_file.fd);
    }
  }
  if (!finished) {
    // Removed before disarming, so an interrupt between the two calls still finds the cleanup
    // armed.
    files.Remove(names.temporary_name);
    DisarmInterruptCleanup();
    PrintMergeFault(console, fault);
    return 1;
  }
  DisarmInterruptCleanup();
  console.Print(ClosingText(names.final_name, names.backup_name));
  return 0;
}

}  // namespace velta

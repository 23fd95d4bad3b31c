#include "output_file.h"

#include <cerrno>
#include <new>

#include "interrupt_cleanup.h"

namespace fontconv {
namespace {

constexpr int kMostLinks = 40;  // as many as the system follows in one name
constexpr std::size_t kCopyBuffer = 65536;

// Where the chain of symbolic links at `name` ends: the name itself when it
// is no link, a name that does not exist when the chain dangles.
std::string LinkTarget(FileSystem& files, const std::string& name) {
  std::string path = name;
  for (int hop = 0; hop < kMostLinks && files.LinkStat(path).IsLink(); ++hop) {
    std::string target;
    if (files.ReadLink(path, target) != 0) break;
    path = target.starts_with('/') ? target : FolderOf(path) + "/" + target;
  }
  return path;
}

// What the file system says when it has no such feature, as opposed to a
// failure of the call.
bool NoUnnamedFiles(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL || error == ENOSYS;
}
bool NoRenameWithoutReplace(int error) {
  return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}
bool NoHardLinks(int error) { return error == EPERM || error == EOPNOTSUPP || error == ENOSYS; }

}  // namespace

OutputFile::Opened OutputFile::Fail(int error) {
  // A stream's error flag can be set while errno is 0, so EIO stands in to keep a failure from
  // looking like no error.
  error_ = error != 0 ? error : EIO;
  return Opened::kFailed;
}

OutputFile::Opened OutputFile::UseStream(int fd, Kind kind) {
  const FileStream::Use use =
      kind == Kind::kDevice ? FileStream::Use::kWrite : FileStream::Use::kReadWrite;
  own_ = FileStream::Make(files_, fd, use, true);
  if (own_ == nullptr) {
    files_.Close(fd);
    RemoveTemporary();
    return Fail(ENOMEM);
  }
  kind_ = kind;
  stream_ = own_.get();
  return Opened::kOpen;
}

OutputFile::Opened OutputFile::CreateNamed(const std::string& folder) {
  OpenedFile created;
  {
    // The file and its registration come together, or not at all.
    InterruptsHeld held;
    created = files_.CreateTemporary(folder, temporary_);
    if (created.fd >= 0) temporary_slot_ = RegisterRemoval(temporary_);
  }
  if (created.fd < 0) {
    temporary_.clear();
    return Fail(created.error);
  }
  const int changed = mode_ ? files_.ChangeMode(created.fd, *mode_) : 0;
  if (changed != 0) {
    files_.Close(created.fd);
    RemoveTemporary();
    return Fail(changed);
  }
  return UseStream(created.fd, Kind::kNamed);
}

OutputFile::Opened OutputFile::Create(const std::string& final_name,
                                      std::optional<mode_t> replaced_mode) {
  final_ = final_name;
  mode_ = replaced_mode;
  // A file with no name cannot be left behind, not even by SIGKILL.
  const OpenedFile unnamed = files_.CreateUnnamed(FolderOf(final_));
  if (unnamed.fd < 0) {
    if (!NoUnnamedFiles(unnamed.error)) return Fail(unnamed.error);
    return CreateNamed(FolderOf(final_));
  }
  const int changed = mode_ ? files_.ChangeMode(unnamed.fd, *mode_) : 0;
  if (changed != 0) {
    files_.Close(unnamed.fd);
    return Fail(changed);
  }
  return UseStream(unnamed.fd, Kind::kUnnamed);
}

OutputFile::Opened OutputFile::Open(const std::string& name, bool force, const FileFacts& input) {
  no_replace_ = !force;
  if (name == "-") {
    target_ = FactsOf(standard_output_.Get());
    if (target_.IsRegular() && target_.SameFileAs(input)) return Opened::kIsInput;
    kind_ = Kind::kStandard;
    stream_ = &standard_output_;
    return Opened::kOpen;
  }

  target_ = files_.Stat(name);
  if (!target_.Exists()) {
    if (target_.error != ENOENT) return Fail(target_.error);
    if (!files_.LinkStat(name).IsLink()) return Create(name, std::nullopt);
    // A link to nothing still stands in the name's place.
    if (!force) return Opened::kExists;
    return Create(LinkTarget(files_, name), std::nullopt);
  }
  if (target_.SameFileAs(input)) return Opened::kIsInput;
  if (target_.IsDirectory()) return Fail(EISDIR);
  if (target_.IsRegular()) {
    if (!force) return Opened::kExists;
    // The permission bits alone carry over: a set-user-ID, set-group-ID or
    // sticky bit was never granted to the converted font.
    return Create(LinkTarget(files_, name), target_.mode & 0777);
  }
  // A device or a pipe: written to as it is, never truncated.
  const OpenedFile device = files_.OpenForWriting(name, false);
  if (device.fd < 0) return Fail(device.error);
  return UseStream(device.fd, Kind::kDevice);
}

int OutputFile::CopyToNamed() {
  const std::unique_ptr<FileStream> unnamed = std::move(own_);
  stream_ = nullptr;
  if (CreateNamed(FolderOf(final_)) != Opened::kOpen) return error_;
  const std::unique_ptr<char[]> buffer(new (std::nothrow) char[kCopyBuffer]);
  if (buffer == nullptr) return ENOMEM;
  const int from = unnamed->Descriptor();
  const int to = own_->Descriptor();
  const FilePosition start = files_.Seek(from, 0, SEEK_SET);
  if (start.error != 0) return start.error;
  for (;;) {
    const IoCount got = files_.Read(from, buffer.get(), kCopyBuffer);
    if (got.error != 0) return got.error;
    if (got.count == 0) break;
    for (long done = 0; done < got.count;) {
      const IoCount put = files_.Write(to, buffer.get() + done, got.count - done);
      if (put.error != 0) return put.error;
      if (put.count == 0) return ENOSPC;
      done += put.count;
    }
  }
  return files_.Sync(to);
}

int OutputFile::NameUnnamed() {
  const int fd = own_->Descriptor();
  if (no_replace_) {
    // A link never replaces: EEXIST when a file of that name came meanwhile.
    const int linked = files_.LinkUnnamed(fd, final_);
    return NoHardLinks(linked) ? CopyToNamed() : linked;
  }
  int linked;
  {
    InterruptsHeld held;
    linked = files_.LinkUnnamedHidden(fd, FolderOf(final_), temporary_);
    if (linked == 0) temporary_slot_ = RegisterRemoval(temporary_);
  }
  if (linked != 0) {
    temporary_.clear();
    return NoHardLinks(linked) ? CopyToNamed() : linked;
  }
  kind_ = Kind::kNamed;
  return 0;
}

int OutputFile::NameOverPlaceholder() {
  // Without a rename that refuses to replace, the final name is taken
  // first, by a file that can only be made when none is there; the complete
  // file then replaces that placeholder.
  InterruptsHeld held;
  const OpenedFile placeholder = files_.CreateExclusive(final_);
  if (placeholder.fd < 0) return placeholder.error;
  const int slot = RegisterRemoval(final_);
  files_.Close(placeholder.fd);
  const int renamed = files_.Rename(temporary_, final_);
  WithdrawRemoval(slot);
  if (renamed != 0) {
    files_.Remove(final_);
    return renamed;
  }
  ForgetTemporary();
  return 0;
}

int OutputFile::NameNamed() {
  if (no_replace_) {
    int renamed;
    {
      InterruptsHeld held;
      renamed = files_.RenameNoReplace(temporary_, final_);
      if (renamed == 0) ForgetTemporary();
    }
    if (!NoRenameWithoutReplace(renamed)) return renamed;
    const int linked = files_.Link(temporary_, final_);
    if (linked == 0) RemoveTemporary();
    return NoHardLinks(linked) ? NameOverPlaceholder() : linked;
  }
  InterruptsHeld held;
  const int renamed = files_.Rename(temporary_, final_);
  if (renamed == 0) ForgetTemporary();
  return renamed;
}

bool OutputFile::Commit() {
  if (stream_ == nullptr) return false;
  int error = stream_->Flush();
  if (kind_ == Kind::kStandard || kind_ == Kind::kDevice) {
    // Standard output stays open for the program's own end.
    if (own_ != nullptr) {
      const int closed = own_->Close();
      if (error == 0) error = closed;
    }
  } else {
    if (error == 0) error = files_.Sync(own_->Descriptor());
    if (error == 0 && kind_ == Kind::kUnnamed) error = NameUnnamed();
    // Closing first tells of a failed write before the file takes its name.
    if (error == 0 && kind_ == Kind::kNamed) error = own_->Close();
    if (error == 0 && kind_ == Kind::kNamed && !temporary_.empty()) error = NameNamed();
    // A file named already was on the disk before: a failing close of its
    // descriptor now changes nothing of it.
    if (error == 0) files_.SyncFolder(FolderOf(final_));
  }
  if (error != 0) {
    Abandon();
    Fail(error);
    return false;
  }
  own_.reset();
  stream_ = nullptr;
  kind_ = Kind::kNone;
  return true;
}

void OutputFile::ForgetTemporary() {
  WithdrawRemoval(temporary_slot_);
  temporary_slot_ = -1;
  temporary_.clear();
}

void OutputFile::RemoveTemporary() {
  if (temporary_.empty()) return;
  InterruptsHeld held;
  files_.Remove(temporary_);
  ForgetTemporary();
}

void OutputFile::Abandon() {
  own_.reset();
  stream_ = nullptr;
  RemoveTemporary();
  kind_ = Kind::kNone;
}

}  // namespace fontconv

#include "output_file.h"

#include <cerrno>

namespace fontconv {
namespace {

constexpr int kMostLinks = 40;  // as many as the system follows in one name

// Where the chain of symbolic links at `name` ends: the name itself when it
// is no link.
std::string LinkTarget(FileSystem& files, const std::string& name) {
  std::string path = name;
  for (int hop = 0; hop < kMostLinks && files.LinkStat(path).IsLink(); ++hop) {
    std::string target;
    if (files.ReadLink(path, target) != 0) break;
    path = target.starts_with('/') ? target : FolderOf(path) + "/" + target;
  }
  return path;
}

}  // namespace

OutputFile::Opened OutputFile::Fail(int error) {
  error_ = error != 0 ? error : EIO;
  return Opened::kFailed;
}

OutputFile::Opened OutputFile::OpenStream(int fd, const FileFacts& facts) {
  const FileStream::Use use =
      facts.IsRegular() ? FileStream::Use::kReadWrite : FileStream::Use::kWrite;
  own_ = FileStream::Make(files_, fd, use, true);
  if (own_ != nullptr) {
    stream_ = own_.get();
    return Opened::kOpen;
  }
  files_.Close(fd);
  return Fail(ENOMEM);
}

OutputFile::Opened OutputFile::CreateTemporary(const std::string& final_name,
                                               std::optional<mode_t> replaced_mode) {
  final_ = final_name;
  std::string temporary;
  const OpenedFile created = files_.CreateTemporary(FolderOf(final_name), temporary);
  if (created.fd < 0) return Fail(created.error);
  temporary_ = temporary;
  const int changed = replaced_mode ? files_.ChangeMode(created.fd, *replaced_mode) : 0;
  if (changed != 0) {
    files_.Close(created.fd);
    Abandon();
    return Fail(changed);
  }
  const Opened opened = OpenStream(created.fd, created.facts);
  if (opened != Opened::kOpen) Abandon();
  return opened;
}

OutputFile::Opened OutputFile::Open(const std::string& name, bool force, const FileFacts& input) {
  no_replace_ = !force;
  if (name == "-") {
    const FileFacts target = FactsOf(standard_output_.Get());
    if (target.IsRegular() && target.SameFileAs(input)) return Opened::kIsInput;
    stream_ = &standard_output_;
    return Opened::kOpen;
  }

  const FileFacts target = files_.Stat(name);
  if (!target.Exists()) {
    if (target.error != ENOENT) return Fail(target.error);
    return CreateTemporary(name, std::nullopt);
  }
  if (target.SameFileAs(input)) return Opened::kIsInput;
  if (target.IsDirectory()) return Fail(EISDIR);
  if (target.IsRegular()) {
    if (!force) return Opened::kExists;
    return CreateTemporary(LinkTarget(files_, name), target.mode & 07777);
  }
  // A device or a pipe: written to as it is, never truncated.
  const OpenedFile device = files_.OpenForWriting(name, false);
  if (device.fd < 0) return Fail(device.error);
  return OpenStream(device.fd, device.facts);
}

int OutputFile::PutInPlace() {
  if (!no_replace_) return files_.Rename(temporary_, final_);
  const int renamed = files_.RenameNoReplace(temporary_, final_);
  if (renamed != EINVAL && renamed != ENOSYS) return renamed;
  // A file system without the no-replace rename: a link cannot replace either.
  const int linked = files_.Link(temporary_, final_);
  if (linked == 0) files_.Remove(temporary_);
  return linked;
}

bool OutputFile::Commit() {
  if (stream_ == nullptr) return false;
  int error = stream_->Flush();
  if (error == 0 && own_ != nullptr && !temporary_.empty()) {
    error = files_.Sync(own_->Descriptor());
  }
  // Standard output stays open for the program's own end.
  if (own_ != nullptr) {
    const int closed = own_->Close();
    if (error == 0) error = closed;
  }
  if (error == 0 && !temporary_.empty()) error = PutInPlace();
  if (error != 0) {
    Abandon();
    Fail(error);
    return false;
  }
  own_.reset();
  stream_ = nullptr;
  if (!temporary_.empty()) {
    // The rename itself is made to last too; a folder that cannot be
    // synced leaves the file in place all the same.
    files_.SyncFolder(FolderOf(final_));
    temporary_.clear();
  }
  return true;
}

void OutputFile::Abandon() {
  own_.reset();
  stream_ = nullptr;
  if (!temporary_.empty()) files_.Remove(temporary_);
  temporary_.clear();
}

}  // namespace fontconv

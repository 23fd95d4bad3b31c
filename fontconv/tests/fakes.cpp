/*
 * Lets tests break chosen file system calls and script the standard streams. Each FaultyFileSystem
 * call asks Failure for an armed error and otherwise goes on to the real PosixFileSystem; Read and
 * Write also pass through Allowed and Moved, so that a fault can strike after a number of bytes.
 * FakeSystem keeps its standard streams in memory files under a FaultyFileSystem of their own, so
 * faults armed for named files leave answers and messages alone. Its text is flushed before it is
 * read back.
 */
#include "fakes.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace fontconv::test {
namespace {

using Call = FaultyFileSystem::Call;

// Everything in the file open as `fd`, read without moving its offset.
std::string Whole(int fd) {
  std::string bytes;
  char buffer[65536];
  for (off_t at = 0;;) {
    const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
    // Stops at the end of the file and on an error alike, with what has been read so far.
    if (got <= 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(got));
    at += got;
  }
}

}  // namespace

// There is one fault for each kind of call: arming it again replaces the old error, byte count and
// descriptor.
void FaultyFileSystem::Fail(Call call, int error, long after, int fd) {
  faults_[static_cast<int>(call)] = {true, error, after, fd};
}

// Only the faults go; the counts behind Made and the before_call hook stay.
void FaultyFileSystem::Heal() { faults_ = {}; }

// Each call gets an error Linux uses for a file system without that feature, so code that falls
// back only on such errors takes its other path.
void FaultyFileSystem::WithoutLinks() {
  Fail(Call::kCreateUnnamed, EOPNOTSUPP);
  Fail(Call::kRenameNoReplace, EINVAL);
  Fail(Call::kLink, EPERM);
  Fail(Call::kLinkUnnamed, EPERM);
}

// The hook runs before the fault is looked up, so it can still arm or heal the very call it is
// told of. Calls that fail are counted too.
int FaultyFileSystem::Failure(Call call, int fd) {
  ++made_[static_cast<int>(call)];
  if (before_call) before_call(call);
  const Fault& fault = faults_[static_cast<int>(call)];
  if (!fault.armed || (fault.fd >= 0 && fault.fd != fd)) return 0;
  // Only Read and Write count `after` down, so they alone get from a positive value to the error.
  return fault.after > 0 ? 0 : fault.error;
}

// With 100 bytes left, a write of 4096 is cut to 100, Moved brings the rest to 0, and the next
// write fails. Failure has to be asked first: at 0 this would allow a read of no bytes, which
// looks like the end of the file.
std::size_t FaultyFileSystem::Allowed(Call call, int fd, std::size_t size) const {
  const Fault& fault = faults_[static_cast<int>(call)];
  if (!fault.armed || (fault.fd >= 0 && fault.fd != fd)) return size;
  return std::min<std::size_t>(size, static_cast<std::size_t>(fault.after));
}

void FaultyFileSystem::Moved(Call call, long count) {
  Fault& fault = faults_[static_cast<int>(call)];
  // A failed call and an end of file use up nothing. The value never falls below 0, since Allowed
  // turns it into an unsigned size.
  if (fault.armed && count > 0) fault.after = std::max(0L, fault.after - count);
}

OpenedFile FaultyFileSystem::OpenForReading(const std::string& path) {
  if (const int error = Failure(Call::kOpenForReading)) return {-1, error, {}, -1};
  return PosixFileSystem::OpenForReading(path);
}

OpenedFile FaultyFileSystem::OpenForWriting(const std::string& path, bool create) {
  if (const int error = Failure(Call::kOpenForWriting)) return {-1, error, {}, -1};
  return PosixFileSystem::OpenForWriting(path, create);
}

OpenedFile FaultyFileSystem::CreateExclusive(const std::string& path) {
  if (const int error = Failure(Call::kCreateExclusive)) return {-1, error, {}, -1};
  return PosixFileSystem::CreateExclusive(path);
}

OpenedFile FaultyFileSystem::CreateTemporary(const std::string& folder, std::string& name) {
  if (const int error = Failure(Call::kCreateTemporary)) return {-1, error, {}, -1};
  return PosixFileSystem::CreateTemporary(folder, name);
}

OpenedFile FaultyFileSystem::CreateUnnamed(const std::string& folder) {
  if (const int error = Failure(Call::kCreateUnnamed)) return {-1, error, {}, -1};
  return PosixFileSystem::CreateUnnamed(folder);
}

IoCount FaultyFileSystem::Read(int fd, void* buffer, std::size_t size) {
  if (const int error = Failure(Call::kRead, fd)) return {-1, error};
  const IoCount got = PosixFileSystem::Read(fd, buffer, Allowed(Call::kRead, fd, size));
  Moved(Call::kRead, got.count);
  return got;
}

IoCount FaultyFileSystem::Write(int fd, const void* buffer, std::size_t size) {
  if (const int error = Failure(Call::kWrite, fd)) return {-1, error};
  const IoCount put = PosixFileSystem::Write(fd, buffer, Allowed(Call::kWrite, fd, size));
  Moved(Call::kWrite, put.count);
  return put;
}

FilePosition FaultyFileSystem::Seek(int fd, std::int64_t offset, int whence) {
  if (const int error = Failure(Call::kSeek, fd)) return {-1, error};
  return PosixFileSystem::Seek(fd, offset, whence);
}

int FaultyFileSystem::Truncate(int fd) {
  if (const int error = Failure(Call::kTruncate, fd)) return error;
  return PosixFileSystem::Truncate(fd);
}

int FaultyFileSystem::ChangeMode(int fd, mode_t mode) {
  if (const int error = Failure(Call::kChangeMode, fd)) return error;
  return PosixFileSystem::ChangeMode(fd, mode);
}

int FaultyFileSystem::Sync(int fd) {
  if (const int error = Failure(Call::kSync, fd)) return error;
  return PosixFileSystem::Sync(fd);
}

int FaultyFileSystem::Close(int fd) {
  // The descriptor goes all the same, as with the real call.
  const int closed = PosixFileSystem::Close(fd);
  // Only here do the count and the hook come after the real call. An armed error takes the place
  // of the real result.
  if (const int error = Failure(Call::kClose, fd)) return error;
  return closed;
}

int FaultyFileSystem::Rename(const std::string& from, const std::string& to) {
  if (const int error = Failure(Call::kRename)) return error;
  return PosixFileSystem::Rename(from, to);
}

int FaultyFileSystem::RenameNoReplace(const std::string& from, const std::string& to) {
  if (const int error = Failure(Call::kRenameNoReplace)) return error;
  return PosixFileSystem::RenameNoReplace(from, to);
}

int FaultyFileSystem::Link(const std::string& from, const std::string& to) {
  if (const int error = Failure(Call::kLink)) return error;
  return PosixFileSystem::Link(from, to);
}

int FaultyFileSystem::LinkUnnamed(int fd, const std::string& path) {
  if (const int error = Failure(Call::kLinkUnnamed, fd)) return error;
  return PosixFileSystem::LinkUnnamed(fd, path);
}

int FaultyFileSystem::Remove(const std::string& path) {
  if (const int error = Failure(Call::kRemove)) return error;
  return PosixFileSystem::Remove(path);
}

FakeSystem::FakeSystem(std::string_view answers) {
  for (int& fd : fds_) fd = ::memfd_create("fontconv-stream", MFD_CLOEXEC);
  if (fds_[0] >= 0 && !answers.empty()) {
    // Written at a fixed position, which leaves the offset at 0, so the input stream starts with
    // the first answer.
    [[maybe_unused]] const ssize_t put = ::pwrite(fds_[0], answers.data(), answers.size(), 0);
  }
  input_ = FileStream::Make(streams_, fds_[0], FileStream::Use::kRead, false);
  errors_ = FileStream::Make(streams_, fds_[2], FileStream::Use::kWrite, false);
  UseOutput(fds_[1]);
}

FakeSystem::~FakeSystem() {
  // The streams go while their descriptors are still open. Only the three memory files are closed
  // below; a descriptor handed to UseOutput stays with the caller.
  input_.reset();
  output_.reset();
  errors_.reset();
  for (int fd : fds_) {
    if (fd >= 0) ::close(fd);
  }
}

std::string FakeSystem::OutputText() {
  output_->Flush();
  return output_fd_ >= 0 ? Whole(output_fd_) : "";
}

std::string FakeSystem::ErrorText() {
  errors_->Flush();
  return Whole(fds_[2]);
}

void FakeSystem::FailOutput(int error, long after) {
  // Tied to the present output descriptor, so messages on standard error still get through.
  streams_.Fail(Call::kWrite, error, after, output_fd_);
}

void FakeSystem::UseOutput(int fd) {
  // What is still buffered belongs to the old descriptor and must go there before the stream is
  // replaced. There is no old stream when the constructor calls this.
  if (output_ != nullptr) output_->Flush();
  output_fd_ = fd;
  output_ = FileStream::Make(streams_, fd, FileStream::Use::kWrite, false);
}

}  // namespace fontconv::test

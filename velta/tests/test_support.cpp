/*
 * Builds chapter files as byte strings and puts them in a throwaway directory, then lets a test
 * break one file operation on purpose. MakeChapter() fills in the parts and Chapter::Bytes() joins
 * them, so a test can change a part in between and compare a run's output with the result.
 * FaultyFileSystem hands its calls to PosixFileSystem() unless the armed fault applies. Its byte
 * counters and the descriptor of the first output are kept for the object's whole life, so each
 * run with a fault needs a fresh object.
 */
#include "test_support.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace velta::testing {

std::string Chapter::Bytes() const {
  // The order here is the file's layout, and some tests edit bytes by position. With parts of the
  // default widths, seventh is at offset 6, number at 7 to 9, lead at 10, footnote at 11 and page
  // at 12 and 13.
  std::string bytes = "#D 100" + seventh + number + lead + footnote + page + " " + count + " " +
                      fields + three + hf + rest + second_line;
  for (const std::string& line : counted) bytes += line;
  for (const std::string& block : blocks) bytes += block;
  bytes += footnote_lines;
  for (const std::string& record : records) bytes += record;
  return bytes + remainder;
}

std::string HfBlock(const std::string& tag, const std::string& label) {
  std::string block;
  // The number in each line makes a lost or swapped line visible: HfBlock("LH", "model") runs from
  // "model 1" to "model 6".
  for (int line = 1; line <= 6; ++line)
    block += "#" + tag + " \"" + label + " " + std::to_string(line) + "\" \r\n";
  return block;
}

std::string DefaultBlock(const std::string& tag) {
  std::string block;
  for (int line = 0; line < 6; ++line) block += "#" + tag + " \"\" \r\n";
  return block;
}

Chapter MakeChapter(const std::string& label, char hf, char footnote, const std::string& page) {
  Chapter chapter;
  chapter.hf = std::string(1, hf);
  chapter.footnote = std::string(1, footnote);
  chapter.page = page;
  chapter.second_line = "@" + label + " second line\r\n";
  chapter.counted = {label + " counted 1\r\n", label + " counted 2\r\n"};
  // Any digit but '0' brings all four blocks, whichever bits it has: '1' and 'F' give the same
  // section.
  if (hf != '0') {
    for (const char* tag : {"LH", "LF", "RH", "RF"}) chapter.blocks.push_back(HfBlock(tag, label));
  }
  // Lower case is tested first because its ASCII codes lie above the capitals: 'a' gives 10, 'F'
  // 15 and '7' 7.
  const int digit = footnote >= 'a'   ? footnote - 'a' + 10
                    : footnote >= 'A' ? footnote - 'A' + 10
                                      : footnote - '0';
  // Only the bit of value 2 brings footnote lines: '2', '3', '6' and 'A' have them, '1' and '5' do
  // not.
  if (digit & 2) chapter.footnote_lines = label + " footnote 1\r\n" + label + " footnote 2\r\n";
  // Each record ends with the '#' that opens the next one, so the second starts at "F" and the
  // remainder's "PARA" completes the third record's '#'.
  chapter.records[0] = "#H " + label + "\r\n#";
  chapter.records[1] = "F " + label + "\r\n#";
  chapter.records[2] = "N " + label + "\r\n#";
  chapter.remainder = "PARA " + label + "\r\nrest of " + label + "\r\n";
  return chapter;
}

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "velta-test-XXXXXX").string();
  path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  // A test may leave a directory without write permission behind.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void ScratchDir::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream(Path(name), std::ios::binary | std::ios::trunc) << bytes;
}

std::string ScratchDir::Read(const std::string& name) const {
  std::ifstream in(Path(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool ScratchDir::Has(const std::string& name) const {
  std::error_code ignored;
  return std::filesystem::symlink_status(Path(name), ignored).type() !=
         std::filesystem::file_type::not_found;
}

std::vector<std::string> ScratchDir::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

OpenedFile FaultyFileSystem::OpenForReading(const std::string& path) {
  return PosixFileSystem().OpenForReading(path);
}

OpenedFile FaultyFileSystem::CreateOutput(const std::string& path, mode_t mode) {
  const OpenedFile created = PosixFileSystem().CreateOutput(path, mode);
  // A negative descriptor leaves the slot free for the next call; once it is set, later outputs
  // are neither counted nor failed.
  if (output_fd_ < 0) output_fd_ = created.fd;  // the first one is the merged output
  return created;
}

IoCount FaultyFileSystem::Read(int fd, void* buffer, std::size_t size) {
  // read_ adds up the bytes of all descriptors. The request is cut so that the fault falls on the
  // exact byte: with fault_after 100 and 90 bytes read, a request for 512 gets at most 10, and EIO
  // comes once 100 are reached.
  if (fault == Fault::Read) {
    if (read_ >= fault_after) return {-1, EIO};
    size = std::min<std::size_t>(size, static_cast<std::size_t>(fault_after - read_));
  }
  const IoCount got = PosixFileSystem().Read(fd, buffer, size);
  if (got.count > 0) read_ += got.count;
  return got;
}

IoCount FaultyFileSystem::Write(int fd, const void* buffer, std::size_t size) {
  if ((fault == Fault::Write || fault == Fault::ShortWrite) && fd == output_fd_) {
    // At the limit Write reports a full disk, while ShortWrite reports zero bytes and no error,
    // which a caller must notice by the count alone.
    if (written_ >= fault_after) return fault == Fault::Write ? IoCount{-1, ENOSPC} : IoCount{0, 0};
    size = std::min<std::size_t>(size, static_cast<std::size_t>(fault_after - written_));
  }
  const IoCount put = PosixFileSystem().Write(fd, buffer, size);
  if (put.count > 0 && fd == output_fd_) written_ += put.count;
  return put;
}

IoCount FaultyFileSystem::CopyRange(int in, int out, std::size_t size) {
  // A kernel copy would pass by both Read() and Write(), and so by their limits.
  if (!kernel_copy || fault == Fault::Read || fault == Fault::Write || fault == Fault::ShortWrite) {
    return {-1, EXDEV};  // keeps every byte on the counted path
  }
  return PosixFileSystem().CopyRange(in, out, size);
}

void FaultyFileSystem::StartWriteback(int fd, std::uint64_t offset, std::uint64_t length) {
  PosixFileSystem().StartWriteback(fd, offset, length);
}

int FaultyFileSystem::Sync(int fd) {
  if (fault == Fault::Sync) return EIO;
  return PosixFileSystem().Sync(fd);
}

int FaultyFileSystem::Close(int fd) {
  // The descriptor is really closed before the failure is reported, so the armed fault leaks none.
  const int closed = PosixFileSystem().Close(fd);
  if (fault == Fault::Close && fd == output_fd_) return EIO;
  return closed;
}

int FaultyFileSystem::Remove(const std::string& path) {
  // Only names ending in "$HP" are refused, so other files can still be removed while this fault
  // is armed.
  if (fault == Fault::Remove && path.ends_with("$HP")) return EACCES;
  return PosixFileSystem().Remove(path);
}

int FaultyFileSystem::Link(const std::string& from, const std::string& to) {
  if (fault == Fault::Link) return EACCES;
  // EPERM is what link() gives on a file system without hard links; EACCES above stands for a
  // plain refusal.
  if (fault == Fault::LinkUnsupported) return EPERM;
  return PosixFileSystem().Link(from, to);
}

int FaultyFileSystem::Rename(const std::string& from, const std::string& to) {
  if (fault == Fault::Rename) return EACCES;
  return PosixFileSystem().Rename(from, to);
}

int FaultyFileSystem::SyncDirectoryOf(const std::string& path) {
  return PosixFileSystem().SyncDirectoryOf(path);
}

bool FaultyFileSystem::Exists(const std::string& path) { return PosixFileSystem().Exists(path); }

std::vector<std::string> FaultyFileSystem::ListDirectory(const std::string& directory) {
  return PosixFileSystem().ListDirectory(directory);
}

}  // namespace velta::testing

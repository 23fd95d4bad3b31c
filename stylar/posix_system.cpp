/*
 * Connects the program to the process's standard streams, its files and its terminal.
 */
#include "posix_system.h"

#include <unistd.h>

#include <cerrno>
#include <iostream>

namespace stylar {

FileSystem& PosixSystem::Files() { return PosixFileSystem(); }

int PosixSystem::StandardInput() { return STDIN_FILENO; }

std::ostream& PosixSystem::Out() { return std::cout; }

std::ostream& PosixSystem::Err() { return std::cerr; }

int PosixSystem::WriteOut(std::string_view bytes) {
  // The write below bypasses the stream's buffer, so text still held there must go out first.
  std::cout.flush();
  while (!bytes.empty()) {
    const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    // A write may take only part of the bytes; the loop sends the rest.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

Pc* PosixSystem::OpenScreen(std::string& error) {
  terminal_ = Terminal::Open(error);
  // The terminal stays owned here, and CloseScreen closes it without destroying it.
  return terminal_.get();
}

void PosixSystem::CloseScreen() {
  if (terminal_) terminal_->Close();
}

}  // namespace stylar

#include "posix_system.h"

#include <unistd.h>

#include <iostream>

namespace stylar {

FileSystem& PosixSystem::Files() { return PosixFileSystem(); }

int PosixSystem::StandardInput() { return STDIN_FILENO; }

std::ostream& PosixSystem::Out() { return std::cout; }

std::ostream& PosixSystem::Err() { return std::cerr; }

Pc* PosixSystem::OpenScreen(std::string& error) {
  terminal_ = Terminal::Open(error);
  return terminal_.get();
}

void PosixSystem::CloseScreen() {
  if (terminal_) terminal_->Close();
}

}  // namespace stylar

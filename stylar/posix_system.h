#pragma once
// The real world of a run: this machine's files, the process's standard
// streams, and its terminal for the full screen.
#include <memory>

#include "program/system.h"
#include "terminal/terminal.h"

namespace stylar {

class PosixSystem : public System {
 public:
  FileSystem& Files() override;
  int StandardInput() override;
  std::ostream& Out() override;
  std::ostream& Err() override;
  int WriteOut(std::string_view bytes) override;
  Pc* OpenScreen(std::string& error) override;
  void CloseScreen() override;

 private:
  std::unique_ptr<Terminal> terminal_;
};

}  // namespace stylar

// A console whose keys come from a script and which keeps what is printed.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/console.h"

namespace velta::testing {

// Keys from a script; everything printed is kept.
class ScriptedConsole final : public Console {
 public:
  explicit ScriptedConsole(std::string keys = "") : keys_(std::move(keys)) {}
  void Print(std::string_view text) override { printed.append(text); }
  void FlushKeys() override { ++flushes; }
  int ReadKeyWithEcho() override {
    if (next_ >= keys_.size()) return -1;
    const char key = keys_[next_++];
    printed.push_back(key);
    return static_cast<unsigned char>(key);
  }
  void EndKeys() override { keys_ended_at.push_back(next_); }
  std::size_t KeysRead() const { return next_; }

  std::string printed;
  int flushes = 0;
  std::vector<std::size_t> keys_ended_at;  // keys read at each EndKeys

 private:
  std::string keys_;
  std::size_t next_ = 0;
};

}  // namespace velta::testing

#pragma once
// A fresh directory that a test works in; the previous working directory
// comes back and the directory is removed when the test ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace facelist::testing {

class InTempDir : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  static void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
  static void WriteFile(const std::string& path, const std::string& text);
  static bool Exists(const std::string& path);
  static std::string ReadFile(const std::string& path);

  std::string dir_;

 private:
  std::string previous_;
};

}  // namespace facelist::testing

#pragma once
// Documents of Stylar's tests are often one piece many times over.
#include <string>

namespace stylar {
// Private to each test file: the engine's tests have a Repeat of their own.
namespace {

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

}  // namespace
}  // namespace stylar

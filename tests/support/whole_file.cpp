/*
 * Moves whole files to and from strings in binary mode, so no byte is translated.
 */
#include "suite_test/whole_file.h"

#include <fstream>
#include <iterator>

namespace suite_test {

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteWholeFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the last bytes, so a late write error still reaches the result.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace suite_test

// TEXFILL's typed answers: the input read as lines by the line input, each
// line made an answer, a length, a yes/no and a seed. Lines are the input's
// own pieces between line feeds (less one CR before the LF, cut at the
// longest answer kept); an accepted unquoted answer has no comma, no blank
// in front and no space behind; a quoted one holds no quote; only a comma
// or text after a closing quote refuses; a length is a finite number near
// the decimal's value; yes is the single letter Y or y; a seed is the
// number its digits say.
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "answer.h"
#include "command_line.h"
#include "line_input.h"

namespace {

void Check(bool promise) {
  if (!promise) std::abort();
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

void CheckAnswer(const std::string& line) {
  const texfill::Answer answer = texfill::ParseAnswer(line);
  const size_t first = line.find_first_not_of(" \t");
  const bool quoted = first != std::string::npos && line[first] == '"';
  Check(answer.quoted == quoted);
  if (quoted) {
    Check(answer.text.find('"') == std::string::npos);
    const size_t close = line.find('"', first + 1);
    bool text_after = false;
    for (size_t i = close == std::string::npos ? line.size() : close + 1; i < line.size(); ++i) {
      text_after = text_after || !IsBlank(line[i]);
    }
    Check(answer.accepted == !text_after);
  } else {
    Check(answer.accepted == (line.find(',') == std::string::npos));
  }
  if (answer.accepted && !quoted) {
    Check(line.find(answer.text) != std::string::npos);
    Check(answer.text.empty() || (!IsBlank(answer.text.front()) && answer.text.back() != ' '));
  }

  const std::optional<float> length = texfill::ParseLength(answer);
  if (length) {
    Check(answer.accepted && !answer.quoted && std::isfinite(*length));
    if (!answer.text.empty()) {
      std::string decimal = answer.text;
      for (char& c : decimal) {
        if (c == 'd' || c == 'D') c = 'E';
      }
      const double exact = std::strtod(decimal.c_str(), nullptr);
      Check(std::fabs(static_cast<double>(*length) - exact) <= std::fabs(exact) * 1e-7 + 1e-44);
    } else {
      Check(*length == 0);
    }
  }
  Check(texfill::IsYes(answer) == (answer.accepted && (answer.text == "Y" || answer.text == "y")));

  const std::optional<uint64_t> seed = texfill::ParseSeed(line);
  if (seed) {
    const size_t digits = line.find_first_not_of('0');
    Check(line.find_first_not_of("0123456789") == std::string::npos);
    Check(std::to_string(*seed) == (digits == std::string::npos ? "0" : line.substr(digits)));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const int fd = memfd_create("texfill-answers", MFD_CLOEXEC);
  if (fd < 0) return 0;
  size_t done = 0;
  while (done < size) {
    const ssize_t wrote = write(fd, data + done, size - done);
    if (wrote <= 0) break;
    done += static_cast<size_t>(wrote);
  }
  if (done != size || lseek(fd, 0, SEEK_SET) != 0) {
    close(fd);
    return 0;
  }

  texfill::LineInput lines(fd);
  size_t start = 0;
  while (std::optional<std::string> line = lines.ReadLine()) {
    Check(start < size);  // no line after the end
    size_t end = input.find('\n', start);
    if (end == std::string_view::npos) end = size;
    std::string expected(input.substr(start, std::min(end - start, texfill::kMaxLineLength)));
    if (!expected.empty() && expected.back() == '\r') expected.pop_back();
    Check(*line == expected);
    CheckAnswer(*line);
    start = end + 1;
  }
  Check(start >= size);      // every line was read
  Check(!lines.ReadLine());  // the end stays the end
  close(fd);
  return 0;
}

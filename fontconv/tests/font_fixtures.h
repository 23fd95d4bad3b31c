#pragma once
// Streams, numbers and font fixtures shared by the fontconv tests: resource
// forks of POST resources, PFB files, and the parts of a real Type 1 font.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace fontconv::test {

// An anonymous read-write file holding `bytes`, positioned at its start.
inline std::FILE* StreamOf(const std::string& bytes) {
  std::FILE* file = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::rewind(file);
  return file;
}

// A stream that cannot seek: `bytes` through a pipe, which must hold them
// all (64 KiB here). Null when the pipe cannot be made or filled.
inline std::FILE* PipeOf(const std::string& bytes) {
  int ends[2];
  if (pipe(ends) != 0) return nullptr;
  const bool written = write(ends[1], bytes.data(), bytes.size()) == ssize_t(bytes.size());
  close(ends[1]);
  if (!written) {
    close(ends[0]);
    return nullptr;
  }
  return fdopen(ends[0], "rb");
}

// Everything the stream holds, from its start; the stream stays open.
inline std::string Contents(std::FILE* file) {
  std::fflush(file);
  std::rewind(file);
  std::string bytes;
  char buffer[65536];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  return bytes;
}

// Contents, then the stream is closed.
inline std::string DrainAndClose(std::FILE* file) {
  std::string bytes = Contents(file);
  std::fclose(file);
  return bytes;
}

inline unsigned Word(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes.at(at)) | static_cast<std::uint8_t>(bytes.at(at + 1)) << 8;
}
inline int SignedWord(const std::string& bytes, std::size_t at) {
  return static_cast<std::int16_t>(Word(bytes, at));
}
inline unsigned long DoubleWord(const std::string& bytes, std::size_t at) {
  return Word(bytes, at) | static_cast<unsigned long>(Word(bytes, at + 2)) << 16;
}

inline std::string BigEndian32(std::uint32_t value) {
  return {static_cast<char>(value >> 24),
          static_cast<char>(value >> 16),
          static_cast<char>(value >> 8),
          static_cast<char>(value)};
}
inline std::string LittleEndian32(std::uint32_t value) {
  return {static_cast<char>(value),
          static_cast<char>(value >> 8),
          static_cast<char>(value >> 16),
          static_cast<char>(value >> 24)};
}

// One resource of a Macintosh resource fork's data area.
struct Resource {
  int post_type;  // 0 comment, 1 text, 2 binary; anything else for bad input
  std::string content;
};

// The data area entry of one resource: its length (content + 2), the POST
// type, the unused byte and the content.
inline std::string ResourceEntry(const Resource& resource) {
  return BigEndian32(static_cast<std::uint32_t>(resource.content.size() + 2)) +
         static_cast<char>(resource.post_type) + '\0' + resource.content;
}

// A resource fork as a Macintosh printer font carries it: a 16-byte header
// (data offset, map offset, data length, map length), padding up to the
// data area at `data_offset`, the resources in order, then a small map that
// the converter never reads.
inline std::string BuildResourceFork(const std::vector<Resource>& resources,
                                     std::uint32_t data_offset = 256) {
  std::string data;
  for (const auto& resource : resources) data += ResourceEntry(resource);
  const std::string map(30, '\x5A');
  std::string fork = BigEndian32(data_offset) +
                     BigEndian32(data_offset + static_cast<std::uint32_t>(data.size())) +
                     BigEndian32(static_cast<std::uint32_t>(data.size())) + BigEndian32(map.size());
  fork.resize(data_offset, '\0');
  return fork + data + map;
}

// Cuts `content` into resources of `type` of at most `piece` bytes, as the
// Macintosh font files hold their POST data (2 KB each in the usual files).
inline void AppendPieces(std::vector<Resource>& resources, int type, const std::string& content,
                         std::size_t piece = 2000) {
  for (std::size_t at = 0; at < content.size(); at += piece) {
    resources.push_back({type, content.substr(at, piece)});
  }
}

// The three parts of a Type 1 font program.
struct Type1Parts {
  std::string clear_text;
  std::string binary;
  std::string trailer;
};

inline std::string BuildPfb(const Type1Parts& parts) {
  const auto segment = [](char type, const std::string& content) {
    return std::string{'\x80', type} + LittleEndian32(static_cast<std::uint32_t>(content.size())) +
           content;
  };
  return segment(1, parts.clear_text) + segment(2, parts.binary) + segment(1, parts.trailer) +
         "\x80\x03";
}

// The POST resources of a Macintosh printer font for `parts`: the clear
// text and the binary part in 2000-byte pieces, the closing text, and an
// end-of-font resource (type 5) behind it.
inline std::vector<Resource> PostResources(const Type1Parts& parts) {
  std::vector<Resource> resources;
  AppendPieces(resources, 1, parts.clear_text);
  AppendPieces(resources, 2, parts.binary);
  resources.push_back({1, parts.trailer});
  resources.push_back({5, ""});
  return resources;
}

// Splits a font program stored whole with its binary part raw (as the .t1
// files of the URW fonts are) at the end of "eexec" and its line end, and
// before the closing run of 512 zeros with its line ends.
inline bool SplitRawType1(const std::string& font, Type1Parts& parts) {
  std::size_t binary_start = font.find("currentfile eexec");
  if (binary_start == std::string::npos) return false;
  binary_start += 17;
  while (binary_start < font.size() &&
         (font[binary_start] == '\r' || font[binary_start] == '\n' || font[binary_start] == ' ')) {
    ++binary_start;
  }
  const std::size_t mark = font.rfind("cleartomark");
  if (mark == std::string::npos || mark < binary_start) return false;
  std::size_t trailer_start = mark;
  int zeros = 0;
  while (trailer_start > binary_start && zeros < 512) {
    const char c = font[trailer_start - 1];
    if (c == '0') {
      ++zeros;
    } else if (c != '\r' && c != '\n' && c != ' ') {
      break;
    }
    --trailer_start;
  }
  if (zeros < 512) return false;
  parts = {font.substr(0, binary_start),
           font.substr(binary_start, trailer_start - binary_start),
           font.substr(trailer_start)};
  return true;
}

inline std::string HexOf(const std::string& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (unsigned char b : bytes) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}

}  // namespace fontconv::test

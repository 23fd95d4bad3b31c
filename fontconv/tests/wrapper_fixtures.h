#pragma once
// Macintosh wrappers made around a resource fork for the tests and the fuzz
// targets, from the published layouts of the formats: MacBinary I, II and
// III, AppleSingle and AppleDouble (versions 1 and 2), and BinHex 4.0.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "font_fixtures.h"

namespace fontconv::test {

// CRC-16/XMODEM bit by bit: an oracle apart from the program's tables.
inline std::uint16_t Crc16Of(const std::string& bytes) {
  unsigned crc = 0;
  for (unsigned char byte : bytes) {
    crc ^= unsigned{byte} << 8;
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc & 0x8000) ? (crc << 1 ^ 0x1021) & 0xFFFF : crc << 1;
  }
  return static_cast<std::uint16_t>(crc);
}

inline std::string BigEndian16(unsigned value) {
  return {static_cast<char>(value >> 8 & 0xFF), static_cast<char>(value & 0xFF)};
}

inline std::string PaddedTo128(std::string bytes) {
  bytes.resize((bytes.size() + 127) / 128 * 128, '\0');
  return bytes;
}

// Each option set in a chain: MacBinaryOptions().Version(1).DataFork(data).
struct MacBinaryOptions {
  int version = 2;  // 1, 2 or 3
  std::string data_fork;
  std::string secondary_header;  // MacBinary II and III only
  std::string name = "Times Roman";

  MacBinaryOptions& Version(int value) { return version = value, *this; }
  MacBinaryOptions& DataFork(std::string value) { return data_fork = std::move(value), *this; }
  MacBinaryOptions& Secondary(std::string value) {
    return secondary_header = std::move(value), *this;
  }
};

// A MacBinary file: the 128-byte header, then the secondary header, the
// data fork and the resource fork, each padded to 128 bytes.
inline std::string MacBinaryOf(const std::string& fork, const MacBinaryOptions& options = {}) {
  std::string header(128, '\0');
  header[1] = static_cast<char>(options.name.size());
  header.replace(2, options.name.size(), options.name);
  header.replace(65, 8, "LWFNASPF");
  header.replace(83, 4, BigEndian32(static_cast<std::uint32_t>(options.data_fork.size())));
  header.replace(87, 4, BigEndian32(static_cast<std::uint32_t>(fork.size())));
  header.replace(91, 8, "\x9E\x1A\x2B\x3C\x9E\x1A\x2B\x3C");
  if (options.version >= 2) {
    if (options.version == 3) header.replace(102, 4, "mBIN");
    header.replace(120, 2, BigEndian16(static_cast<unsigned>(options.secondary_header.size())));
    header[122] = static_cast<char>(options.version == 3 ? 130 : 129);
    header[123] = static_cast<char>(129);
    header.replace(124, 2, BigEndian16(Crc16Of(header.substr(0, 124))));
  }
  const std::string secondary = options.version >= 2 ? options.secondary_header : "";
  return header + PaddedTo128(secondary) + PaddedTo128(options.data_fork) + PaddedTo128(fork);
}

struct AppleSingleOptions {
  bool apple_double = false;
  unsigned version = 2;   // 1 or 2
  std::string data_fork;  // AppleSingle only
  bool fork_entry = true;
  bool fork_first = false;  // entry 2 first in the table and in the file

  AppleSingleOptions& Double() { return apple_double = true, *this; }
  AppleSingleOptions& Version(unsigned value) { return version = value, *this; }
  AppleSingleOptions& DataFork(std::string value) { return data_fork = std::move(value), *this; }
  AppleSingleOptions& NoFork() { return fork_entry = false, *this; }
  AppleSingleOptions& ForkFirst() { return fork_first = true, *this; }
};

// An AppleSingle or AppleDouble file: the header, the entry table (the
// real name 3, Finder info 9, data fork 1, resource fork 2) and the
// entries' data in table order.
inline std::string AppleSingleOf(const std::string& fork, const AppleSingleOptions& options = {}) {
  struct Entry {
    std::uint32_t id;
    std::string data;
  };
  std::vector<Entry> entries = {{3, "Times Roman"}, {9, std::string(32, '\0')}};
  entries[1].data.replace(0, 8, "LWFNASPF");
  if (!options.apple_double) entries.push_back({1, options.data_fork});
  if (options.fork_entry) {
    entries.insert(options.fork_first ? entries.begin() : entries.end(), Entry{2, fork});
  }
  std::string file =
      BigEndian32(options.apple_double ? 0x00051607 : 0x00051600) +
      BigEndian32(options.version << 16) +
      (options.version == 1 ? std::string("Macintosh       ") : std::string(16, '\0')) +
      BigEndian16(static_cast<unsigned>(entries.size()));
  std::uint32_t offset = static_cast<std::uint32_t>(file.size() + 12 * entries.size());
  for (const Entry& entry : entries) {
    file += BigEndian32(entry.id) + BigEndian32(offset) +
            BigEndian32(static_cast<std::uint32_t>(entry.data.size()));
    offset += static_cast<std::uint32_t>(entry.data.size());
  }
  for (const Entry& entry : entries) file += entry.data;
  return file;
}

// The decoded data of a BinHex file, before run-length coding: the header
// (name, version, type, creator, flags, both lengths) and its CRC, the data
// fork and its CRC, the resource fork and its CRC.
inline std::string BinHexData(const std::string& fork, const std::string& data_fork = "",
                              const std::string& name = "Times Roman") {
  std::string header = static_cast<char>(name.size()) + name + '\0' + "LWFNASPF" +
                       std::string(2, '\0') +
                       BigEndian32(static_cast<std::uint32_t>(data_fork.size())) +
                       BigEndian32(static_cast<std::uint32_t>(fork.size()));
  return header + BigEndian16(Crc16Of(header)) + data_fork + BigEndian16(Crc16Of(data_fork)) +
         fork + BigEndian16(Crc16Of(fork));
}

// Run-length coding: a run of three or more bytes as the byte, 0x90 and the
// count (at most 255); 0x90 itself as 0x90 0. Without `runs`, only the
// escapes.
inline std::string RunLengthCoded(const std::string& bytes, bool runs = true) {
  const std::string marker("\x90", 1);
  std::string coded;
  for (std::size_t at = 0; at < bytes.size();) {
    const char byte = bytes[at];
    std::size_t run = 1;
    while (runs && at + run < bytes.size() && bytes[at + run] == byte && run < 255) ++run;
    const std::string one = byte == marker[0] ? marker + '\0' : std::string(1, byte);
    coded += one;
    if (run >= 3 || (byte == marker[0] && run == 2)) {
      coded += marker + static_cast<char>(run);
    } else if (run == 2) {
      coded += one;
    }
    at += run;
  }
  return coded;
}

// The 6-bit characters for `coded`, four for every three bytes; a last
// group of one or two bytes takes two or three characters.
inline std::string SixBitText(const std::string& coded) {
  static const char kAlphabet[] =
      "!\"#$%&'()*+,-012345689@ABCDEFGHIJKLMNPQRSTUVXYZ[`abcdefhijklmpqr";
  std::string text;
  for (std::size_t at = 0; at < coded.size(); at += 3) {
    const std::size_t left = coded.size() - at;
    std::uint32_t group = static_cast<std::uint8_t>(coded[at]) << 16;
    if (left > 1) group |= static_cast<std::uint8_t>(coded[at + 1]) << 8;
    if (left > 2) group |= static_cast<std::uint8_t>(coded[at + 2]);
    const std::size_t characters = left >= 3 ? 4 : left + 1;
    for (std::size_t i = 0; i < characters; ++i) text += kAlphabet[group >> (18 - 6 * i) & 63];
  }
  return text;
}

struct BinHexOptions {
  std::string data_fork;
  bool leading_line = true;
  std::string line_end = "\r";
  std::size_t line_length = 64;  // 0: one line
  bool runs = true;

  BinHexOptions& DataFork(std::string value) { return data_fork = std::move(value), *this; }
  BinHexOptions& NoLeadingLine() { return leading_line = false, *this; }
  BinHexOptions& LineEnd(std::string value) { return line_end = std::move(value), *this; }
  BinHexOptions& LineLength(std::size_t value) { return line_length = value, *this; }
  BinHexOptions& NoRuns() { return runs = false, *this; }
};

// A BinHex 4.0 file: the leading line, then the data between colons in
// lines of `line_length` characters.
inline std::string BinHexTextOf(const std::string& data, const BinHexOptions& options = {}) {
  const std::string body = ":" + SixBitText(RunLengthCoded(data, options.runs)) + ":";
  std::string text;
  if (options.leading_line)
    text = "(This file must be converted with BinHex 4.0)" + options.line_end;
  if (options.line_length == 0) return text + body;
  for (std::size_t at = 0; at < body.size(); at += options.line_length) {
    text += body.substr(at, options.line_length) + options.line_end;
  }
  return text;
}

inline std::string BinHexOf(const std::string& fork, const BinHexOptions& options = {}) {
  return BinHexTextOf(BinHexData(fork, options.data_fork), options);
}

}  // namespace fontconv::test

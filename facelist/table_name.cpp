/*
 * Turns a typed width table name into a path to open. CompleteTableName works on the text alone:
 * it tests the length of the last path part and appends the extension when that part has no dot.
 * FindCompletedInAnyCase takes such a completed path and searches its directory for a regular
 * file, so it relies on the path ending in the four characters of kExtension.
 */
#include "table_name.h"

#include <cctype>

namespace facelist {

namespace {

constexpr std::string_view kExtension = ".WID";

bool SameLettersIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// The characters of a typed name: UTF-8 sequences count once, as the
// terminal shows them; bytes that are no valid UTF-8 count one each.
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    // A sequence cut off by the end of the text is not whole: its lead byte counts alone and the
    // loop goes on at the next byte.
    bool whole = length > 1 && i + length <= text.size();
    for (std::size_t k = 1; whole && k < length; ++k) {
      whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    }
    i += whole ? length : 1;
    ++count;
  }
  return count;
}

}  // namespace

TableName CompleteTableName(std::string_view typed) {
  std::string_view::size_type cut = typed.find_last_of("/\\:");
  std::string_view own = cut == std::string_view::npos ? typed : typed.substr(cut + 1);
  // The first dot ends the stem, so "a.b.c" is tested as "a". A trailing dot, as in "fonts.", is
  // enough to prevent completion.
  std::string_view::size_type dot = own.find('.');
  std::string_view stem = dot == std::string_view::npos ? own : own.substr(0, dot);

  TableName name;
  name.path = std::string(typed);
  if (CharacterCount(stem) > 8) {
    name.too_long = true;
    return name;
  }
  if (dot == std::string_view::npos) {
    name.path += kExtension;
    name.completed = true;
  }
  return name;
}

std::string FindCompletedInAnyCase(FileSystem& files, const std::string& completed) {
  std::string::size_type slash = completed.rfind('/');
  // A slash at index 0 is kept, so "/x.WID" lists "/" and not an empty name.
  std::string directory =
      slash == std::string::npos ? "." : completed.substr(0, slash == 0 ? 1 : slash);
  std::string prefix = slash == std::string::npos ? "" : completed.substr(0, slash + 1);
  std::string wanted = slash == std::string::npos ? completed : completed.substr(slash + 1);
  if (wanted.size() < kExtension.size()) return "";
  std::string_view stem = std::string_view(wanted).substr(0, wanted.size() - kExtension.size());

  // The names come in byte order, so the first that fits is the one to take.
  for (const std::string& found : files.ListDirectory(directory)) {
    // Equal size and an equal stem leave just the extension to compare, so the stem stays
    // case-sensitive.
    if (found.size() != wanted.size() || !found.starts_with(stem)) continue;
    if (!SameLettersIgnoringCase(std::string_view(found).substr(stem.size()), kExtension)) continue;
    std::string path = prefix + found;
    if (files.Status(path).kind == FileKind::kRegular) return path;
  }
  return "";
}

}  // namespace facelist

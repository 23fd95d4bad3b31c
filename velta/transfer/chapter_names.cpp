/*
 * Turns a typed chapter name into the path that is opened, and that path into the names of its
 * sibling files. CompleteName settles the extension and records where its dot is; FindChapter and
 * WithExtension cut the path at that index, so path and dot have to change together.
 */
#include "transfer/chapter_names.h"

#include <cctype>
#include <vector>

namespace velta {

ChapterName CompleteName(std::string_view typed) {
  const std::size_t slash = typed.rfind('/');
  const std::size_t own_start = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t own_length = typed.size() - own_start;
  // The window stops at the file's own name, so a dot in a directory is not taken: "a.b/x" becomes
  // "a.b/x.CHP".
  const std::size_t window = own_length < 4 ? own_length : 4;
  for (std::size_t i = typed.size(); i > typed.size() - window; --i) {
    if (typed[i - 1] == '.') {
      ChapterName name{std::string(typed.substr(0, i)) + "CHP", i - 1};
      return name;
    }
  }
  return {std::string(typed) + ".CHP", typed.size()};
}

std::string WithExtension(const ChapterName& name, std::string_view extension) {
  return name.path.substr(0, name.dot + 1) + std::string(extension);
}

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // tolower is undefined for most negative values, which a plain char may hold.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

ChapterName FindChapter(FileSystem& files, const ChapterName& completed) {
  if (files.Exists(completed.path)) return completed;
  const std::size_t slash = completed.path.rfind('/');
  const std::size_t own_start = slash == std::string::npos ? 0 : slash + 1;
  // Everything up to and including the dot must match exactly.
  const std::string_view stem =
      std::string_view(completed.path).substr(own_start, completed.dot + 1 - own_start);
  const std::string_view extension = std::string_view(completed.path).substr(completed.dot + 1);
  for (const std::string& entry : files.ListDirectory(DirectoryOf(completed.path))) {
    const std::string_view candidate(entry);
    // The length test comes first, so the substr at stem.size() stays within the entry.
    if (candidate.size() == stem.size() + extension.size() &&
        candidate.substr(0, stem.size()) == stem &&
        SameIgnoringCase(candidate.substr(stem.size()), extension)) {
      // An equal stem keeps the dot at the same index.
      return {completed.path.substr(0, own_start) + entry, completed.dot};
    }
  }
  return completed;
}

}  // namespace velta

// Places in a document as stored: lines and columns of the origins a
// reading gave, counted as an editor counts characters, however the reads
// of the file are cut.
#include "document/stored_places.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dos_codes.h"
#include "support/fakes.h"

namespace stylar {
namespace {

// One expected or found place, in a type with == and << so that gtest can compare whole vectors
// and print a mismatch as line:column.
struct Place {
  uint64_t line, column;
  bool operator==(const Place&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Place& place) {
  return out << place.line << ":" << place.column;
}

// Runs one search over `bytes` held in memory and returns its places in the order of `origins`;
// `chunk` goes to the fake file system to cut the reads.
std::vector<Place> PlacesIn(const std::string& bytes, bool utf8,
                            const std::vector<uint64_t>& origins, size_t chunk = SIZE_MAX) {
  MemoryFileSystem files("doc.txt", bytes, chunk);
  std::vector<StoredPlace> places;
  // EXPECT rather than ASSERT: gtest's ASSERT macros return without a value, which a function
  // returning a vector cannot do.
  EXPECT_EQ(FindStoredPlaces(files, "doc.txt", utf8, origins, places), kDosOk);
  std::vector<Place> out;
  for (const StoredPlace& place : places) out.push_back({place.line, place.column});
  return out;
}

TEST(StoredPlaces, LinesAndColumnsOfCharactersAsAnEditorCountsThem) {
  const struct {
    const char* what;
    std::string bytes;
    bool utf8;
    std::vector<uint64_t> origins;
    // places[i] answers origins[i], though the search visits origins in sorted order. In
    // "x\xE2\x80\x94y" the dash fills bytes 1 to 3, so origins 1 and 2 both give column 2 and
    // origin 4, the y, gives column 3.
    std::vector<Place> places;
  } cases[] = {
      {"lines of ASCII",
       "ab\ncd\n\nef",
       false,
       {0, 1, 2, 3, 4, 6, 7, 8},
       {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {3, 1}, {4, 1}, {4, 2}}},
      {"a carriage return is a character of its line",
       "a\r\nb",
       false,
       {1, 2, 3},
       {{1, 2}, {1, 3}, {2, 1}}},
      {"a tab is one column", "\tx", false, {1}, {{1, 2}}},
      // é is two bytes, — three: one column each.
      {"characters of several bytes",
       "caf\xC3\xA9 \xE2\x80\x94 x\n\xC3\xA9t\xC3\xA9",
       true,
       {3, 5, 6, 9, 10, 11, 12, 14},
       {{1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9}, {2, 1}, {2, 2}}},
      {"a byte order mark counts not at all",
       "\xEF\xBB\xBFHi \xEF\xBB\xBFthere",
       true,
       {3, 4, 5, 9},
       {{1, 1}, {1, 2}, {1, 3}, {1, 4}}},
      {"the same bytes in code page 437",
       "caf\xC3\xA9 x",
       false,
       {3, 4, 5, 6},
       {{1, 4}, {1, 5}, {1, 6}, {1, 7}}},
      {"a stray byte in UTF-8 is one character", "\xC3\xA9\xC3z", true, {2, 3}, {{1, 2}, {1, 3}}},
      {"the origins in any order, and inside a character",
       "x\xE2\x80\x94y",
       true,
       {4, 0, 2, 1},
       {{1, 3}, {1, 1}, {1, 2}, {1, 2}}},
      {"past the end", "ab\n", false, {10}, {{2, 1}}},
  };
  for (const auto& c : cases) {
    // Short reads split a character of several bytes between reads, so the walk must gather up to
    // four bytes before it judges one. The places must not depend on the cut.
    for (size_t chunk : {size_t{1}, size_t{2}, SIZE_MAX}) {
      EXPECT_EQ(PlacesIn(c.bytes, c.utf8, c.origins, chunk), c.places)
          << c.what << ", reads of " << chunk;
    }
  }
}

TEST(StoredPlaces, ReadsNoFurtherThanTheLastOriginNeeds) {
  std::string bytes = "First line.\nSecond.\n" + std::string(1 << 20, 'x');
  MemoryFileSystem files("doc.txt", bytes);
  std::vector<StoredPlace> places;
  // The first read is a page of 4 KiB; it holds every place asked.
  MemoryFileSystem failing("doc.txt", bytes);
  failing.FailFrom(4096, kDosDiskReadError);
  ASSERT_EQ(FindStoredPlaces(failing, "doc.txt", false, {12, 13}, places), kDosOk);
  // Stops here on a wrong size, since places[1] is read next.
  ASSERT_EQ(places.size(), 2u);
  EXPECT_EQ(places[1].line, 2u);
  EXPECT_EQ(places[1].column, 2u);
  // One further is a read that fails, and no place.
  EXPECT_EQ(FindStoredPlaces(failing, "doc.txt", false, {12, 5000}, places), kDosDiskReadError);
  // Origin 12 was placed before the read for 5000 failed, yet no partial result is left.
  EXPECT_TRUE(places.empty());
  EXPECT_EQ(FindStoredPlaces(files, "other.txt", false, {1}, places), kDosFileNotFound);
  EXPECT_TRUE(places.empty());
  // Without origins the search returns before it opens the file.
  EXPECT_EQ(FindStoredPlaces(files, "doc.txt", false, {}, places), kDosOk);
  EXPECT_TRUE(places.empty());
}

}  // namespace
}  // namespace stylar

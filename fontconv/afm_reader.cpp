/*
 * Turns an AFM font metrics text into a PFM file: the whole input is read into one FontMetrics,
 * and only then is that handed to WritePfm. Each line is split into words and applied by its first
 * word; a line that cannot be used is passed over, and a false result on the way up means that
 * memory ran out. Kerning pairs are kept only for glyphs already seen, so character lines have to
 * come before KPX lines. For code page 1252 a second set of widths and pairs is filled beside the
 * first, under its own codes.
 */
#include "afm_reader.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "ansi_names.h"
#include "numbers.h"
#include "pfm_writer.h"
#include "reason_numbers.h"

namespace fontconv {
namespace {

// Cuts the word at kMetricTextCapacity characters. The closing zero can land at that index, so a
// MetricText needs one place more than the capacity.
void CopyWord(MetricText& field, const char* word) {
  std::size_t length = 0;
  while (word[length] != '\0' && length < kMetricTextCapacity) {
    field[length] = word[length];
    ++length;
  }
  field[length] = '\0';
}

// Words 2 to the last run together; with no word 2 the field keeps its value.
void JoinWords(MetricText& field, const LineWords& words) {
  if (words.count < 2) return;
  std::size_t length = 0;
  // No space goes between the words: FamilyName New Century gives NewCentury. Once the field is
  // full, the later words add nothing.
  for (int n = 2; n <= words.count; ++n) {
    for (const char* p = words.Word(n); *p != '\0' && length < kMetricTextCapacity; ++p) {
      field[length++] = *p;
    }
  }
  field[length] = '\0';
}

// A word that does not read as a short leaves the field as it was, so one bad number in a FontBBox
// line does not disturb the other three.
void ReadShortInto(std::int16_t& field, const char* word) {
  if (const auto value = ReadShort(word)) field = *value;
}

void LowerFirstCharacter(FontMetrics& metrics, int code) {
  if (metrics.first_character > code) metrics.first_character = static_cast<std::int16_t>(code);
}

std::string Quoted(const char* word) { return std::string("\"") + word + "\""; }

// Returns true; `skipped` gets why the character line was skipped.
bool Skip(std::string& skipped, std::string why) {
  skipped = std::move(why);
  return true;
}

// The page keeps each of its glyphs at the glyph's lowest code, whatever
// code the line gives it; a later line of the same glyph replaces it.
void NotePageGlyph(FontMetrics& metrics, const char* name, std::int16_t width) {
  if (metrics.code_page != CodePage::kWindows1252) return;
  const auto code = Windows1252Code(name);
  if (!code) return;
  // The flag, not the width, says that the glyph is there, since a width of 0 is possible.
  metrics.page_glyphs.present[*code] = true;
  metrics.page_glyphs.widths[*code] = width;
}

// "C code ; WX width ; N name ; B ..." - only words 2, 5 and 8 are used.
bool ApplyCharacterLine(FontMetrics& metrics, const LineWords& words, std::string& skipped) {
  // Set before any check, so that AfmRefusalReason can tell a file without character lines from
  // one whose lines were all skipped.
  metrics.had_character_line = true;
  // In C 65 ; WX 722 ; N A ; the semicolons count as words, which puts the name at 8.
  if (words.count < 8) {
    return Skip(
        skipped,
        "the character metrics line has " + std::to_string(words.count) + " words, fewer than 8");
  }
  const auto code = ReadInt(words.Word(2));
  if (!code) return Skip(skipped, "the code " + Quoted(words.Word(2)) + " is not a number");
  const auto read_width = ReadInt(words.Word(5));
  if (!read_width) return Skip(skipped, "the width " + Quoted(words.Word(5)) + " is not a number");
  // A width outside 16 bits is clamped, not refused: 40000 becomes 32767.
  const auto width = static_cast<std::int16_t>(std::clamp(*read_width, -32768, 32767));
  const char* name = words.Word(8);
  // Comes before the checks below: a glyph with code -1 and no Windows ANSI code is skipped there
  // but may still count for the page.
  NotePageGlyph(metrics, name, width);
  const auto ansi = LookUpAnsiCode(name);
  // Outside the table a glyph needs a position of its own in the width table.
  if (!ansi && *code < 0) {
    return Skip(skipped,
                Quoted(name) + " has code " + std::to_string(*code) + " and no Windows ANSI code");
  }
  if (!ansi && *code > 255) {
    return Skip(skipped,
                "the code " + std::to_string(*code) + " of " + Quoted(name) + " is above 255");
  }

  // Counted only once the line is past the skips, but before its place in the width table is
  // settled: a glyph that finds its code taken is still in these totals.
  metrics.width_sum += width;
  metrics.character_count += 1;
  metrics.maximum_width = std::max(metrics.maximum_width, width);

  if (ansi) {
    metrics.widths[*ansi] = width;
    // A known name goes to its ANSI code whatever the line says, but code 32 fills place 32 as
    // well. The name is then recorded at 32 alone, so its kerning pairs use 32.
    if (*code == 32) {
      metrics.widths[32] = width;
      if (!metrics.glyph_names.Record(name, 32)) return false;
      LowerFirstCharacter(metrics, 32);
    } else if (!metrics.glyph_names.Record(name, *ansi)) {
      return false;
    }
    LowerFirstCharacter(metrics, *ansi);
    return true;
  }
  // An earlier glyph at this code keeps its place.
  if (metrics.widths[*code] != 0) return true;
  // A width of 0 counts as a free place, so a later glyph can take the code of a zero-width one.
  // The checks above keep the code within 0 to 255, which the index and the cast need.
  metrics.widths[*code] = width;
  if (!metrics.glyph_names.Record(name, static_cast<std::uint8_t>(*code))) return false;
  LowerFirstCharacter(metrics, *code);
  return true;
}

// The pair at the page's codes, when both glyphs are the page's and have
// had their character lines.
bool ApplyPagePair(FontMetrics& metrics, const LineWords& words, std::int16_t amount) {
  if (metrics.code_page != CodePage::kWindows1252) return true;
  const auto first = Windows1252Code(words.Word(2));
  const auto second = Windows1252Code(words.Word(3));
  const auto& present = metrics.page_glyphs.present;
  if (!first || !second || !present[*first] || !present[*second]) return true;
  // A pair left out above is no failure, hence true there; false comes only from an Insert that
  // fails.
  return metrics.page_pairs.Insert({*first, *second, amount});
}

// "KPX first second amount"; pairs of glyphs not yet seen are dropped.
bool ApplyKerningLine(FontMetrics& metrics, const LineWords& words) {
  const auto amount = ReadShort(words.Word(4));
  if (!amount) return true;
  // Done before the name look-ups, because a glyph skipped for the main table may still be on the
  // page.
  if (!ApplyPagePair(metrics, words, *amount)) return false;
  const auto first = metrics.glyph_names.Find(words.Word(2));
  if (!first) return true;
  const auto second = metrics.glyph_names.Find(words.Word(3));
  if (!second) return true;
  return metrics.kerning_pairs.Insert({*first, *second, *amount});
}

// The keys that open the lines of an AFM file, global and in its sections:
// an input that has none of them in its first megabyte is no AFM file.
bool IsAfmKeyword(const char* key) {
  // clang-format off
  static constexpr std::string_view kKeywords[] = {
      "StartFontMetrics", "EndFontMetrics", "Comment", "MetricsSets", "FontName", "FullName",
      "FamilyName", "Weight", "FontBBox", "Version", "Notice", "EncodingScheme", "MappingScheme",
      "EscChar", "CharacterSet", "Characters", "IsBaseFont", "VVector", "IsFixedV", "IsCIDFont",
      "CapHeight", "XHeight", "Ascender", "Descender", "StdHW", "StdVW", "StartDirection",
      "EndDirection", "UnderlinePosition", "UnderlineThickness", "ItalicAngle", "CharWidth",
      "IsFixedPitch", "StartCharMetrics", "EndCharMetrics", "C", "CH", "StartKernData",
      "EndKernData", "StartTrackKern", "EndTrackKern", "TrackKern", "StartKernPairs",
      "StartKernPairs0", "StartKernPairs1", "EndKernPairs", "KP", "KPH", "KPX", "KPY",
      "StartComposites", "EndComposites", "CC", "StartCompFontMetrics", "EndCompFontMetrics",
      "StartMasterFontMetrics", "EndMasterFontMetrics"};
  // clang-format on
  const std::string_view wanted(key);
  for (const std::string_view keyword : kKeywords) {
    if (keyword == wanted) return true;
  }
  return false;
}

}  // namespace

bool ApplyAfmLine(FontMetrics& metrics, const LineWords& words, std::uint64_t line) {
  if (words.count == 0) return true;
  const char* key = words.Word(1);
  const auto is = [key](const char* name) { return std::strcmp(key, name) == 0; };

  if (is("C")) {
    std::string skipped;
    const bool applied = ApplyCharacterLine(metrics, words, skipped);
    // Only the first reason is kept, with its line number; AfmRefusalReason quotes both when no
    // character line could be used.
    if (!skipped.empty() && metrics.skipped_why.empty()) {
      metrics.skipped_line = line;
      metrics.skipped_why = std::move(skipped);
    }
    return applied;
  }
  if (is("KPX")) return ApplyKerningLine(metrics, words);
  if (is("FontName")) {
    JoinWords(metrics.font_name, words);
  } else if (is("FamilyName")) {
    JoinWords(metrics.family_name, words);
  } else if (is("Weight")) {
    // Only the second word is kept here, unlike the joined names: Weight Extra Bold gives Extra.
    if (words.count >= 2) CopyWord(metrics.weight, words.Word(2));
  } else if (is("EncodingScheme")) {
    if (words.count >= 2) CopyWord(metrics.encoding_scheme, words.Word(2));
  } else if (is("ItalicAngle")) {
    if (const auto angle = ReadFloat(words.Word(2))) metrics.italic_angle = *angle;
  } else if (is("FontBBox")) {
    ReadShortInto(metrics.font_bbox.llx, words.Word(2));
    ReadShortInto(metrics.font_bbox.lly, words.Word(3));
    ReadShortInto(metrics.font_bbox.urx, words.Word(4));
    ReadShortInto(metrics.font_bbox.ury, words.Word(5));
  } else if (is("CapHeight")) {
    ReadShortInto(metrics.cap_height, words.Word(2));
  } else if (is("XHeight")) {
    ReadShortInto(metrics.x_height, words.Word(2));
  } else if (is("Ascender")) {
    ReadShortInto(metrics.ascender, words.Word(2));
  } else if (is("Descender")) {
    ReadShortInto(metrics.descender, words.Word(2));
  } else if (is("UnderlinePosition")) {
    ReadShortInto(metrics.underline_position, words.Word(2));
  } else if (is("UnderlineThickness")) {
    ReadShortInto(metrics.underline_thickness, words.Word(2));
  }
  return true;
}

Outcome ReadAfmMetrics(std::FILE* afm, FontMetrics& metrics, std::string* reason) {
  constexpr int kLineLimit = 80;
  LineReader lines(afm);
  lines.SetLongestLine(kLongestAfmLine);
  lines.SetReadLimit(kAfmKeywordWindow);
  char line[kLineLimit];
  std::uint64_t keyword_line = 0;  // the last line with a keyword
  while (lines.Next(kLineLimit, line) > 0) {
    const LineWords words = SplitWords(line);
    // Endless input (a device, random bytes) may give a keyword now and
    // then, but no AFM file goes a megabyte without one.
    if (IsAfmKeyword(words.Word(1))) {
      keyword_line = lines.LineNumber();
      // Moves the limit on from here, so a file may be of any length as long as no stretch of
      // kAfmKeywordWindow bytes lacks a keyword.
      lines.SetReadLimit(lines.BytesRead() + kAfmKeywordWindow);
    }
    if (!ApplyAfmLine(metrics, words, lines.LineNumber())) return Outcome::kOutOfMemory;
  }
  std::string why;
  switch (lines.Stopped()) {
    case LineReader::Stop::kNone:
    case LineReader::Stop::kEnd: return Outcome::kDone;
    case LineReader::Stop::kLineTooLong:
      why = "line " + Grouped(lines.LineNumber()) + ": longer than " + Grouped(kLongestAfmLine) +
            " characters";
      break;
    case LineReader::Stop::kReadLimit:
      why = "no AFM keyword in the " +
            (keyword_line == 0
                 ? "first " + Grouped(kAfmKeywordWindow) + " bytes"
                 : Grouped(kAfmKeywordWindow) + " bytes after line " + Grouped(keyword_line));
      break;
  }
  if (reason != nullptr) *reason = why;
  return Outcome::kRefused;
}

// Meant for metrics that WritePfm refused. The last return needs a skipped line to quote, which is
// there when character lines came and none was usable.
std::string AfmRefusalReason(const FontMetrics& metrics) {
  if (!metrics.had_character_line) return "no character metrics line";
  if (WritesCodePage(metrics)) return "none of its glyphs is in code page 1252";
  return "line " + Grouped(metrics.skipped_line) + ": " + metrics.skipped_why +
         "; no character metrics line could be used";
}

Outcome ConvertAfm(std::FILE* afm, std::FILE* pfm, NodeAllocator allocator, CodePage code_page,
                   std::string* reason) {
  FontMetrics metrics(allocator, code_page);
  // A read that is refused sets the reason itself and returns before anything is written to pfm.
  const Outcome read = ReadAfmMetrics(afm, metrics, reason);
  if (read != Outcome::kDone) return read;
  const Outcome written = WritePfm(pfm, metrics);
  if (written == Outcome::kRefused && reason != nullptr) *reason = AfmRefusalReason(metrics);
  return written;
}

Outcome ReadAfm(std::FILE* afm, std::FILE* pfm, std::FILE* errors, NodeAllocator allocator) {
  const Outcome outcome = ConvertAfm(afm, pfm, allocator);
  // Running out of memory prints nothing; the caller learns of it from the outcome.
  if (outcome == Outcome::kRefused) std::fputs("ERROR - INVALID AFM FORMAT\n", errors);
  if (outcome == Outcome::kWriteFailed) std::fputs("ERROR - CANNOT WRITE OUTPUT FILE\n", errors);
  return outcome;
}

}  // namespace fontconv

/*
 * Turns the text of an AFM file into a FontMetrics record and passes it to WritePfm.
 * ReadAfmMetrics splits each line into words, and ApplyAfmLine picks the handler by the first
 * word. Character lines fill the width table and record which code each glyph name received;
 * kerning lines look their names up there, so they take effect only after the character lines they
 * refer to. Unusable values are skipped and reading goes on, while a result of false means that
 * memory ran out and stops it.
 */
#include "afm_reader.h"

#include <algorithm>
#include <cstring>

#include "ansi_names.h"
#include "numbers.h"
#include "pfm_writer.h"

namespace fontconv {
namespace {

void CopyWord(MetricText& field, const char* word) {
  std::size_t length = 0;
  while (word[length] != '\0' && length < kMetricTextCapacity) {
    field[length] = word[length];
    ++length;
  }
  // After a cut word the zero lands at index kMetricTextCapacity, so a MetricText needs one
  // element more than that.
  field[length] = '\0';
}

// Words 2 to the last run together; with no word 2 the field keeps its value.
void JoinWords(MetricText& field, const LineWords& words) {
  if (words.count < 2) return;
  std::size_t length = 0;
  for (int n = 2; n <= words.count; ++n) {
    // No space goes between the words: "FamilyName Times New Roman" gives "TimesNewRoman". Once
    // the field is full, the remaining words add nothing.
    for (const char* p = words.Word(n); *p != '\0' && length < kMetricTextCapacity; ++p) {
      field[length++] = *p;
    }
  }
  field[length] = '\0';
}

// A word that does not read as a short leaves the field at its earlier value.
void ReadShortInto(std::int16_t& field, const char* word) {
  if (const auto value = ReadShort(word)) field = *value;
}

void LowerFirstCharacter(FontMetrics& metrics, int code) {
  if (metrics.first_character > code) metrics.first_character = static_cast<std::int16_t>(code);
}

// "C code ; WX width ; N name ; B ..." - only words 2, 5 and 8 are used.
bool ApplyCharacterLine(FontMetrics& metrics, const LineWords& words) {
  // In "C 65 ; WX 722 ; N A ; B ..." the semicolons count as words, which puts 65 at 2, 722 at 5
  // and A at 8. A shorter line is passed over without an error.
  if (words.count < 8) return true;
  const auto code = ReadInt(words.Word(2));
  const auto read_width = ReadInt(words.Word(5));
  if (!code || !read_width) return true;
  // A width beyond 16 bits is held at the nearest limit, so 40000 becomes 32767.
  const auto width = static_cast<std::int16_t>(std::clamp(*read_width, -32768, 32767));
  const char* name = words.Word(8);
  const auto ansi = LookUpAnsiCode(name);
  // Outside the table a glyph needs a position of its own in the width table.
  if (!ansi && (*code < 0 || *code > 255)) return true;

  // The totals take in a glyph even when its position turns out to be occupied further down.
  metrics.width_sum += width;
  metrics.character_count += 1;
  metrics.maximum_width = std::max(metrics.maximum_width, width);

  if (ansi) {
    // The name outranks the file's own code: "C 193 ; WX 333 ; N grave" sets position 96. Unlike
    // the branch for other names, this one replaces a width already there.
    metrics.widths[*ansi] = width;
    // The table gives "space" the code 160, so a space at code 32 fills both positions. Its name
    // is recorded as 32, which is the code its kerning pairs then use.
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
  // Width 0 marks a free position, so a glyph of width 0 leaves its code open to a later one.
  metrics.widths[*code] = width;
  if (!metrics.glyph_names.Record(name, static_cast<std::uint8_t>(*code))) return false;
  LowerFirstCharacter(metrics, *code);
  return true;
}

// "KPX first second amount"; pairs of glyphs not yet seen are dropped.
bool ApplyKerningLine(FontMetrics& metrics, const LineWords& words) {
  const auto first = metrics.glyph_names.Find(words.Word(2));
  if (!first) return true;
  const auto second = metrics.glyph_names.Find(words.Word(3));
  if (!second) return true;
  const auto amount = ReadShort(words.Word(4));
  if (!amount) return true;
  return metrics.kerning_pairs.Insert({*first, *second, *amount});
}

}  // namespace

bool ApplyAfmLine(FontMetrics& metrics, const LineWords& words) {
  if (words.count == 0) return true;
  const char* key = words.Word(1);
  const auto is = [key](const char* name) { return std::strcmp(key, name) == 0; };

  if (is("C")) return ApplyCharacterLine(metrics, words);
  if (is("KPX")) return ApplyKerningLine(metrics, words);
  if (is("FontName")) {
    JoinWords(metrics.font_name, words);
  } else if (is("FamilyName")) {
    JoinWords(metrics.family_name, words);
  } else if (is("Weight")) {
    // Just one word is kept here, unlike the two names above: "Weight Extra Bold" gives "Extra".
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

bool ReadAfmMetrics(std::FILE* afm, FontMetrics& metrics) {
  constexpr int kLineLimit = 80;
  char line[kLineLimit];
  while (ReadLine(kLineLimit, line, afm) > 0) {
    if (!ApplyAfmLine(metrics, SplitWords(line))) return false;
  }
  return true;
}

Outcome ConvertAfm(std::FILE* afm, std::FILE* pfm, NodeAllocator allocator) {
  FontMetrics metrics(allocator);
  // The AFM is read to its end before WritePfm is called, so running out of memory here leaves
  // `pfm` untouched.
  if (!ReadAfmMetrics(afm, metrics)) return Outcome::kOutOfMemory;
  return WritePfm(pfm, metrics);
}

Outcome ReadAfm(std::FILE* afm, std::FILE* pfm, std::FILE* errors, NodeAllocator allocator) {
  const Outcome outcome = ConvertAfm(afm, pfm, allocator);
  // A refusal can come from WritePfm alone, as reading passes over lines it cannot use.
  if (outcome == Outcome::kRefused) std::fputs("ERROR - INVALID AFM FORMAT\n", errors);
  if (outcome == Outcome::kWriteFailed) std::fputs("ERROR - CANNOT WRITE OUTPUT FILE\n", errors);
  return outcome;
}

}  // namespace fontconv

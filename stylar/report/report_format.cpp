#include "report/report_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "document/io_error_message.h"
#include "engine/evaluation_texts.h"
#include "platform/cp437.h"
#include "platform/dos_codes.h"
#include "platform/drawn_name.h"
#include "text/path_parts.h"
#include "text/shown_text.h"

namespace stylar {

namespace {

// The title of a kind without its leading space.
std::string KindTitle(EvaluationKind kind) {
  return Utf8FromCp437(EvaluationTitle(kind).substr(1));
}

// The JSON member of a kind, and the names of its two extra counts.
struct KindMembers {
  const char* name;
  const char* words;
  const char* sentences;
};
KindMembers MembersOf(EvaluationKind kind) {
  switch (kind) {
    case EvaluationKind::ReadingEase: return {"reading_ease", nullptr, nullptr};
    case EvaluationKind::HumanInterest:
      return {"human_interest", "personal_words", "personal_sentences"};
    case EvaluationKind::Negativity: break;
  }
  return {"negativity", "negative_words", "negative_sentences"};
}

// The message of a document that was not rated, naming it by `name` and
// its directory by `dir` where the message names them.
std::string ErrorMessage(const DocumentReport& report, const std::string& name,
                         const std::string& dir) {
  if (report.io_error == kDosOk) return Utf8FromCp437(report.alert);
  return IoErrorMessage(report.io_error, name, Text(), dir);
}

// The file's own name and extension, and its directory, as given.
void NameParts(const std::string& file, std::string& name, std::string& dir) {
  Text ext;
  SplitPath(file, dir, name, ext);
  name += ext;
}

// A name in UTF-8 for JSON: as given when it is UTF-8, else as the screen
// draws it.
std::string JsonName(const std::string& name) {
  return IsUtf8Name(name) ? name : Utf8FromCp437(DrawnName(name));
}

// The words of a refusal's rule, as the text form says it, and its name in JSON.
std::string RuleWords(const RefusalReason& reason) {
  switch (reason.rule) {
    case RefusalRule::kNoTerminator: return "no sentence terminator before the end of the file";
    case RefusalRule::kLongWord:
      return "a word of " + std::to_string(reason.length) + " characters";
    case RefusalRule::kLongAverage:
      return "a sentence of " + std::to_string(reason.length) + " characters with " +
             std::to_string(reason.words) + (reason.words == 1 ? " word" : " words");
    case RefusalRule::kOverlongSentence:
      return "a sentence of more than 503 bytes without a terminator";
    case RefusalRule::kNone: break;
  }
  return std::string();
}
const char* RuleName(RefusalRule rule) {
  switch (rule) {
    case RefusalRule::kNoTerminator: return "no-terminator";
    case RefusalRule::kLongWord: return "long-word";
    case RefusalRule::kLongAverage: return "long-average";
    case RefusalRule::kOverlongSentence: return "overlong-sentence";
    case RefusalRule::kNone: break;
  }
  return "";
}

std::string Counted(int count, const char* what) {
  return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

// One line of the text form's sample: "    LINE:COLUMN  W words  S syllables  "TEXT"".
std::string SampleLine(const SampleSentence& sentence) {
  const std::string syllables = sentence.syllables >= 0 ? Counted(sentence.syllables, "syllable")
                                                        : std::string("syllables not counted");
  return "    " + std::to_string(sentence.place.line) + ":" +
         std::to_string(sentence.place.column) + "  " + Counted(sentence.words, "word") + "  " +
         syllables + "  \"" + Utf8FromCp437(sentence.text) + "\"\n";
}

// Appends `text` (UTF-8) as a JSON string, as the library would write it.
void AppendJsonString(std::string& out, const std::string& text) {
  out += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  out += '"';
}

// Appends ,"NAME":[WORDS],"FLAG":true|false.
void AppendWordsFound(std::string& out, const char* name, const std::vector<Text>& words,
                      const char* flag, bool listed) {
  out += std::string(",\"") + name + "\":[";
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) out += ',';
    AppendJsonString(out, Utf8FromCp437(words[i]));
  }
  out += std::string("],\"") + flag + "\":" + (listed ? "true" : "false");
}

// The sample as a JSON array, with the words found for the kinds reported.
// Written directly: a sample holds a few dozen small objects, which the
// library would build member by member only to write them out.
std::string SampleJson(const DocumentReport& report) {
  bool personal = false, negative = false;
  for (const KindReport& kind : report.kinds) {
    personal = personal || kind.kind == EvaluationKind::HumanInterest;
    negative = negative || kind.kind == EvaluationKind::Negativity;
  }
  std::string out = "[";
  for (const SampleSentence& sentence : report.sample) {
    if (out.size() > 1) out += ',';
    out += "{\"line\":" + std::to_string(sentence.place.line) +
           ",\"column\":" + std::to_string(sentence.place.column) + ",\"text\":";
    AppendJsonString(out, Utf8FromCp437(sentence.text));
    out += ",\"words\":" + std::to_string(sentence.words) + ",\"syllables\":" +
           (sentence.syllables >= 0 ? std::to_string(sentence.syllables) : "null");
    if (personal) {
      AppendWordsFound(
          out, "personal_words", sentence.personal_words, "personal", sentence.personal);
    }
    if (negative) {
      AppendWordsFound(
          out, "negative_words", sentence.negative_words, "negative", sentence.negative);
    }
    out += '}';
  }
  return out + "]";
}

// Flesch's formula on the figures as counted, to one decimal; null when a
// count it divides by is 0.
nlohmann::ordered_json FormulaJson(const DocumentReport& report) {
  if (report.sentences <= 0 || report.syllable_words <= 0) return nullptr;
  const double words_per_sentence = static_cast<double>(report.words) / report.sentences;
  const double syllables_per_word =
      static_cast<double>(report.counted_syllables) / report.syllable_words;
  const double score = 206.835 - 1.015 * words_per_sentence - 84.6 * syllables_per_word;
  const double rounded = std::round(score * 10) / 10;
  return rounded == 0 ? 0.0 : rounded;  // never "-0.0"
}

std::string Dump(const nlohmann::ordered_json& object) {
  // Replacing bytes that are not UTF-8 keeps the dump from failing on a name.
  return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace

std::string Utf8FromCp437(const Text& text) {
  // Printable ASCII is the same in both; the report's own texts are all of it.
  const auto printable = [](char c) { return c >= 0x20 && c < 0x7F; };
  if (std::all_of(text.begin(), text.end(), printable)) return text;
  std::string out;
  out.reserve(text.size());
  char bytes[4];
  for (const char c : text) {
    out.append(
        bytes,
        static_cast<std::size_t>(EncodeUtf8(Cp437ToUnicode(static_cast<uint8_t>(c)), bytes)));
  }
  return out;
}

std::string ReportText(const DocumentReport& report) {
  if (!report.rated) return std::string();
  std::string out = ShownText(report.file) + "\n";
  for (const KindReport& kind : report.kinds) {
    out += "  " + KindTitle(kind.kind) + ": " + std::to_string(kind.score) + "  " +
           Utf8FromCp437(kind.rating) + "..." + Utf8FromCp437(kind.category) + "\n";
    for (const Text& line : kind.comment) out += "    " + Utf8FromCp437(line) + "\n";
  }
  for (const SampleSentence& sentence : report.sample) out += SampleLine(sentence);
  return out;
}

std::string ReportJson(const DocumentReport& report) {
  nlohmann::ordered_json object;
  object["file"] = report.file;
  if (!report.rated) {
    std::string name, dir;
    NameParts(report.file, name, dir);
    object["error"] = ErrorMessage(report, JsonName(name), JsonName(dir));
    if (report.reason.rule != RefusalRule::kNone) {
      object["reason"] = {{"rule", RuleName(report.reason.rule)},
                          {"line", report.reason.place.line},
                          {"column", report.reason.place.column},
                          {"text", Utf8FromCp437(report.reason.text)}};
      if (report.rated_with_markup) object["with_markup"] = report.with_markup;
    }
    return Dump(object);
  }
  object["words"] = report.words;
  object["sentences"] = report.sentences;
  object["syllables"] = report.syllables;
  object["words_per_sentence"] = report.words_per_sentence;
  for (const KindReport& kind : report.kinds) {
    const KindMembers members = MembersOf(kind.kind);
    nlohmann::ordered_json rated;
    rated["score"] = kind.score;
    rated["rating"] = Utf8FromCp437(kind.rating);
    rated["category"] = Utf8FromCp437(kind.category);
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    for (const Text& line : kind.comment) lines.push_back(Utf8FromCp437(line));
    rated["comment"] = std::move(lines);
    if (members.words != nullptr) {
      rated[members.words] = kind.list_words;
      rated[members.sentences] = kind.list_sentences;
    }
    if (report.explained && kind.kind == EvaluationKind::ReadingEase) {
      rated["formula"] = FormulaJson(report);
      rated["syllable_words"] = report.syllable_words;
    }
    object[members.name] = std::move(rated);
  }
  std::string line = Dump(object);
  // The sample is the last member: it goes before the closing brace.
  if (report.explained) line.insert(line.size() - 2, ",\"sample\":" + SampleJson(report));
  return line;
}

std::string ReportErrorLine(const DocumentReport& report) {
  std::string name, dir;
  NameParts(report.file, name, dir);
  const std::string shown = ShownText(report.file);
  std::string lines =
      "stylar: " + shown + ": " + ErrorMessage(report, ShownText(name), ShownText(dir)) + "\n";
  const RefusalReason& reason = report.reason;
  if (reason.rule == RefusalRule::kNone) return lines;
  lines += "stylar: " + shown + ":" + std::to_string(reason.place.line) + ":" +
           std::to_string(reason.place.column) + ": " + RuleWords(reason) + ": \"" +
           Utf8FromCp437(reason.text) + "\"\n";
  if (report.rated_with_markup) {
    lines += "stylar: " + shown +
             ": evaluated with --markup: " + std::to_string(report.with_markup) + "\n";
  }
  return lines;
}

}  // namespace stylar

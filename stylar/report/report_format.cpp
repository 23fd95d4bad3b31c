#include "report/report_format.h"

#include <algorithm>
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
  return out;
}

std::string ReportJson(const DocumentReport& report) {
  nlohmann::ordered_json object;
  object["file"] = report.file;
  if (!report.rated) {
    std::string name, dir;
    NameParts(report.file, name, dir);
    object["error"] = ErrorMessage(report, JsonName(name), JsonName(dir));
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
    object[members.name] = std::move(rated);
  }
  return Dump(object);
}

std::string ReportErrorLine(const DocumentReport& report) {
  std::string name, dir;
  NameParts(report.file, name, dir);
  return "stylar: " + ShownText(report.file) + ": " +
         ErrorMessage(report, ShownText(name), ShownText(dir)) + "\n";
}

}  // namespace stylar

// Stylar's report mode on a document from the input: the first byte picks
// the kinds (bits 0 to 2; none is every kind, as without --kind), bit 3 a
// --fail-under gate whose N is the second byte's low 7 bits (mod 101), bit 4
// the text form instead of --json, bit 5 raw reads that fail from byte 8 x
// the second byte on, bit 6 a name in UTF-8, bit 7 --explain; the second
// byte's bit 7 --markup; the rest is the document, reported once by its name
// and once as standard input, both read from memory. Checked: the report of
// standard input is the named one's under the other name, byte for byte,
// but for a read error's message, which names it; a JSON report is a line
// of one object; an error object holds the name and a message of the
// screen's for it, the same line on standard error, and makes the status
// 1; a rated object holds the sample's figures within their ranges and
// each kind chosen, in order, with a score from 0 to 100, a rating and a
// category that are not empty and a comment of one to seven lines of at
// most 68 characters; the text form names the file, then gives each kind
// chosen a line of its title, score, rating and category and one to seven
// lines of comment, and nothing for a file in error; the status is 3
// exactly when a score is below the gate. Explained: a refusal has its
// reason (a rule, a place in the document, a text of at most 40 characters)
// in the object and on a line of standard error, and without --markup
// perhaps the score with it; a rated document lists one sentence of the
// sample per sentence counted, placed in the document, whose words add up
// to the words, whose syllables are counted but for the last, with the
// words found for the kinds chosen and Flesch's formula beside the score;
// the text form lists the same sentences after the kinds. A name that does
// not open is an error of the screen's, under the same options.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "document/io_error_message.h"
#include "engine/evaluation_texts.h"
#include "platform/dos_codes.h"
#include "platform/file_system.h"
#include "program/run.h"
#include "report/run_report.h"
#include "support/fake_system.h"
#include "support/fakes.h"

namespace {

void Check(bool promise) {
  if (!promise) std::abort();
}

constexpr char kDocumentName[] = "doc.txt";
// A name in UTF-8, which its messages name as it is.
constexpr char kUtf8DocumentName[] = "r\xC3\xA9sum\xC3\xA9.txt";

// Every message an error object may hold for the document under `name`.
const std::set<std::string>& Messages(const std::string& name) {
  static std::map<std::string, std::set<std::string>> messages;
  std::set<std::string>& of_name = messages[name];
  if (of_name.empty()) {
    of_name = {stylar::kRejectedAlert, stylar::kShortSampleAlert};
    for (int code = 0; code < 256; ++code) {
      of_name.insert(stylar::IoErrorMessage(code, name, "", ""));
    }
  }
  return of_name;
}

constexpr const char* kMembers[] = {"reading_ease", "human_interest", "negativity"};
constexpr const char* kKindWords[] = {"ease", "interest", "negativity"};

// The lengths in bytes of the document's lines, which bound every place.
std::vector<size_t> LineLengths(std::string_view document) {
  std::vector<size_t> lengths;
  for (size_t end; (end = document.find('\n')) != std::string_view::npos;
       document.remove_prefix(end + 1)) {
    lengths.push_back(end);
  }
  lengths.push_back(document.size());
  return lengths;
}

// A place names a line of the document and a column of it, or the one
// after its last character.
void CheckPlace(const nlohmann::ordered_json& object, const std::vector<size_t>& lines) {
  Check(object["line"].is_number_unsigned() && object["column"].is_number_unsigned());
  const uint64_t line = object["line"].get<uint64_t>();
  const uint64_t column = object["column"].get<uint64_t>();
  Check(line >= 1 && line <= lines.size() && column >= 1 && column <= lines[line - 1] + 1);
}

// The characters of a UTF-8 text.
size_t Characters(const std::string& text) {
  size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

bool IsArrayOfStrings(const nlohmann::ordered_json& array) {
  if (!array.is_array()) return false;
  for (const auto& text : array) {
    if (!text.is_string()) return false;
  }
  return true;
}

// The sample of an explained, rated object.
void CheckSample(const nlohmann::ordered_json& line, unsigned kinds,
                 const std::vector<size_t>& lines) {
  const nlohmann::ordered_json& sample = line["sample"];
  Check(sample.is_array() && sample.size() == line["sentences"].get<size_t>());
  int words = 0, syllable_words = 0;
  for (size_t i = 0; i < sample.size(); ++i) {
    const nlohmann::ordered_json& sentence = sample[i];
    CheckPlace(sentence, lines);
    Check(sentence["text"].is_string() && Characters(sentence["text"]) <= 255);
    Check(sentence["words"].is_number_integer() && sentence["words"].get<int>() >= 0);
    words += sentence["words"].get<int>();
    // Only the sentence of the 100th word, the last, is not counted for syllables.
    const bool last = i + 1 == sample.size();
    Check(sentence["syllables"].is_null() == last);
    if (!last) {
      Check(sentence["syllables"].get<int>() >= 0);
      syllable_words += sentence["words"].get<int>();
    }
    for (int k = 1; k < 3; ++k) {
      const char* found = k == 1 ? "personal_words" : "negative_words";
      const char* flag = k == 1 ? "personal" : "negative";
      const bool chosen = (kinds & (1u << k)) != 0;
      Check(sentence.contains(found) == chosen && sentence.contains(flag) == chosen);
      if (!chosen) continue;
      Check(IsArrayOfStrings(sentence[found]) && sentence[flag].is_boolean());
      Check(sentence[found].empty() || sentence[flag].get<bool>());
    }
  }
  Check(words == line["words"].get<int>());
  if (kinds & 1u) {
    const nlohmann::ordered_json& ease = line["reading_ease"];
    Check(ease["syllable_words"] == syllable_words);
    Check(ease["formula"].is_null() == (syllable_words == 0));
    Check(ease["formula"].is_null() || ease["formula"].is_number_float());
  }
}

// The reason object of an explained refusal.
void CheckReason(const nlohmann::ordered_json& reason, const std::vector<size_t>& lines) {
  static const std::set<std::string> kRules = {
      "no-terminator", "long-word", "long-average", "overlong-sentence"};
  std::vector<std::string> members;
  for (const auto& [key, value] : reason.items()) members.push_back(key);
  Check(members == std::vector<std::string>({"rule", "line", "column", "text"}));
  Check(reason["rule"].is_string() && kRules.count(reason["rule"].get<std::string>()) == 1);
  CheckPlace(reason, lines);
  Check(reason["text"].is_string() && Characters(reason["text"]) <= 40);
}

// The lines of standard error for one file, from `at`: its message, then
// explained its reason and perhaps the score with --markup. Returns the
// message; `at` moves past them.
std::string CheckErrorLines(const std::vector<std::string>& lines, size_t& at,
                            const std::string& name, bool explain, bool markup) {
  const std::string named = "stylar: " + name + ": ";
  Check(at < lines.size() && lines[at].starts_with(named));
  const std::string message = lines[at++].substr(named.size());
  Check(Messages(name).count(message) == 1);
  if (!explain || message != stylar::kRejectedAlert) return message;
  const std::string placed = "stylar: " + name + ":";
  Check(at < lines.size() && lines[at].starts_with(placed) && lines[at].ends_with("\""));
  const std::string reason = lines[at++].substr(placed.size());
  const size_t rule = reason.find(": ", reason.find(':') + 1);
  Check(rule != std::string::npos);
  const std::string words = reason.substr(rule + 2, reason.find(": \"", rule + 2) - rule - 2);
  Check(words == "no sentence terminator before the end of the file" ||
        words == "a sentence of more than 503 bytes without a terminator" ||
        (words.starts_with("a word of ") && words.ends_with(" characters")) ||
        (words.starts_with("a sentence of ") && words.find(" characters with ") != words.npos));
  const std::string scored = named + "evaluated with --markup: ";
  if (at < lines.size() && lines[at].starts_with(scored)) {
    Check(!markup);
    const int score = std::stoi(lines[at++].substr(scored.size()));
    Check(score >= 0 && score <= 100);
  }
  return message;
}

// A line of the text form's sample: "    LINE:COLUMN  N words  S syllables  "TEXT"".
bool IsSampleLine(std::string_view line) {
  if (!line.starts_with("    ") || line.size() < 5 || line[4] < '0' || line[4] > '9') return false;
  const size_t colon = line.find_first_not_of("0123456789", 4);
  if (colon == line.npos || line[colon] != ':') return false;
  return line.find("  ", colon) != line.npos && line.find(" word", colon) != line.npos &&
         line.ends_with("\"");
}

// Checks one rated object against the kinds chosen; true when a score
// reported is below `gate`.
bool CheckRated(const nlohmann::ordered_json& line, unsigned kinds, int gate, bool explain,
                const std::vector<size_t>& lines) {
  std::vector<std::string> expected = {
      "file", "words", "sentences", "syllables", "words_per_sentence"};
  for (int k = 0; k < 3; ++k) {
    if (kinds & (1u << k)) expected.push_back(kMembers[k]);
  }
  if (explain) {
    expected.push_back("sample");
    CheckSample(line, kinds, lines);
  }
  std::vector<std::string> members;
  for (const auto& [key, value] : line.items()) members.push_back(key);
  Check(members == expected);
  Check(line["words"].is_number_integer() && line["words"].get<int>() >= 100);
  Check(line["sentences"].is_number_integer() && line["sentences"].get<int>() >= 0);
  const int syllables = line["syllables"].get<int>();
  Check(syllables >= 110 && syllables <= 255);
  const int per_sentence = line["words_per_sentence"].get<int>();
  Check(per_sentence >= 1 && per_sentence <= 36);
  bool below = false;
  for (int k = 0; k < 3; ++k) {
    if (!(kinds & (1u << k))) continue;
    const nlohmann::ordered_json& kind = line[kMembers[k]];
    Check(kind.is_object());
    const int score = kind["score"].get<int>();
    Check(score >= 0 && score <= 100);
    below = below || score < gate;
    Check(kind["rating"].is_string() && !kind["rating"].get<std::string>().empty());
    Check(kind["category"].is_string() && !kind["category"].get<std::string>().empty());
    if (k == 0 && explain) {
      std::vector<std::string> keys;
      for (const auto& [key, value] : kind.items()) keys.push_back(key);
      Check(keys == std::vector<std::string>(
                        {"score", "rating", "category", "comment", "formula", "syllable_words"}));
    }
    const nlohmann::ordered_json& comment = kind["comment"];
    Check(comment.is_array() && !comment.empty() && comment.size() <= 7);
    for (const auto& text : comment) {
      Check(text.is_string() && text.get<std::string>().size() <= 68);
    }
    if (k > 0) {
      const char* words = k == 1 ? "personal_words" : "negative_words";
      const char* sentences = k == 1 ? "personal_sentences" : "negative_sentences";
      Check(kind[words].get<int>() >= 0 && kind[sentences].get<int>() >= 0);
      Check(kind[sentences].get<int>() <= line["sentences"].get<int>());
    }
  }
  return below;
}

// Checks the text report of one file rated, `name` and its kinds; true
// when a score reported is below `gate`.
bool CheckTextReport(std::string_view text, const std::string& name, unsigned kinds, int gate,
                     bool explain) {
  std::vector<std::string_view> lines;
  for (size_t end; !text.empty(); text.remove_prefix(end + 1)) {
    end = text.find('\n');
    Check(end != std::string_view::npos);
    lines.push_back(text.substr(0, end));
  }
  Check(!lines.empty() && lines[0] == name);
  size_t at = 1;
  bool below = false;
  for (int k = 0; k < 3; ++k) {
    if (!(kinds & (1u << k))) continue;
    // "  Title: score  rating...category"
    Check(at < lines.size() && lines[at].size() > 2 && lines[at].starts_with("  ") &&
          lines[at][2] != ' ');
    const std::string_view line = lines[at++];
    const size_t colon = line.find(": ");
    Check(colon != std::string_view::npos);
    const size_t digits = line.find("  ", colon);
    Check(digits != std::string_view::npos && digits > colon + 2 && digits - colon - 2 <= 3);
    const std::string score(line.substr(colon + 2, digits - colon - 2));
    Check(score.find_first_not_of("0123456789") == std::string::npos);
    Check(std::stoi(score) <= 100 && std::to_string(std::stoi(score)) == score);
    below = below || std::stoi(score) < gate;
    const std::string_view names = line.substr(digits + 2);
    const size_t dots = names.find("...");
    Check(dots != std::string_view::npos && dots > 0 && dots + 3 < names.size());
    size_t comment = 0;
    while (at < lines.size() && lines[at].starts_with("    ") && !IsSampleLine(lines[at])) {
      ++at, ++comment;
    }
    Check(comment >= 1 && comment <= 7);
  }
  // Explained, a line per sentence of the sample, one at least.
  size_t sample = 0;
  while (explain && at < lines.size() && IsSampleLine(lines[at])) ++at, ++sample;
  Check(explain == (sample > 0));
  Check(at == lines.size());
  return below;
}

// The same options on a name that does not open: the file is in error with
// a message of the screen's, on standard error and in its object, and
// nothing more is said.
void CheckMissingFile(std::vector<std::string> words, bool json, bool explain, bool markup) {
  const std::string missing = "missing.txt";
  words.push_back(missing);
  stylar::MemoryFileSystem files(kDocumentName, "");
  stylar::FakeSystem system(files, stylar::MemoryFileSystem::kStandardInput);
  Check(stylar::Run(words, system) == stylar::kReportFileFailed);
  const std::string errors = system.ErrText();
  Check(!errors.empty() && errors.back() == '\n');
  const std::vector<std::string> lines = {errors.substr(0, errors.size() - 1)};
  size_t at = 0;
  const std::string message = CheckErrorLines(lines, at, missing, explain, markup);
  Check(at == lines.size());
  if (!json) {
    Check(system.OutText().empty());
    return;
  }
  const nlohmann::ordered_json expected = {{"file", missing}, {"error", message}};
  Check(system.OutText() == expected.dump() + "\n");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::string path = (data[0] & 64u) ? kUtf8DocumentName : kDocumentName;

  unsigned kinds = data[0] & 7u;
  const bool json = !(data[0] & 16u);
  const bool explain = (data[0] & 128u) != 0;
  const bool markup = (data[1] & 128u) != 0;
  std::vector<std::string> words = {"--report"};
  if (json) words.push_back("--json");
  if (explain) words.push_back("--explain");
  if (markup) words.push_back("--markup");
  if (kinds != 0) {
    std::string list;
    for (int k = 0; k < 3; ++k) {
      if (kinds & (1u << k)) list += std::string(list.empty() ? "" : ",") + kKindWords[k];
    }
    words.push_back("--kind=" + list);
  } else {
    kinds = 7;
  }
  const int gate = (data[0] & 8u) ? (data[1] & 127) % 101 : stylar::kNoGate;
  if (gate != stylar::kNoGate) words.push_back("--fail-under=" + std::to_string(gate));
  CheckMissingFile(words, json, explain, markup);
  words.push_back(path);
  words.push_back("-");

  const std::string_view document(reinterpret_cast<const char*>(data) + 2, size - 2);
  const std::vector<size_t> lines = LineLengths(document);
  stylar::MemoryFileSystem files(path, document);
  if (data[0] & 32u) files.FailFrom(8u * data[1], stylar::kDosDiskReadError);
  stylar::FakeSystem system(files, stylar::MemoryFileSystem::kStandardInput);
  const int status = stylar::Run(words, system);
  const std::string said = system.OutText();

  // A file in error: its lines on standard error, a message of the screen's.
  const std::string errors = system.ErrText();
  if (!errors.empty()) {
    Check(status == stylar::kReportFileFailed && errors.back() == '\n');
    std::vector<std::string> error_lines;
    for (size_t at = 0, end; at < errors.size(); at = end + 1) {
      end = errors.find('\n', at);
      error_lines.push_back(errors.substr(at, end - at));
    }
    size_t at = 0;
    const std::string message = CheckErrorLines(error_lines, at, path, explain, markup);
    const std::string stdin_message = CheckErrorLines(error_lines, at, "-", explain, markup);
    Check(at == error_lines.size());
    if (!json) {
      Check(said.empty());
      return 0;
    }
    const size_t first_end = said.find('\n');
    Check(first_end != std::string::npos && said.back() == '\n');
    for (const auto& [text, name, error] :
         {std::tuple{said.substr(0, first_end), path, message},
          std::tuple{said.substr(first_end + 1, said.size() - first_end - 2),
                     std::string("-"),
                     stdin_message}}) {
      const nlohmann::ordered_json object = nlohmann::ordered_json::parse(text, nullptr, false);
      Check(object.is_object() && object["file"] == name && object["error"] == error);
      const bool reasoned = explain && error == stylar::kRejectedAlert;
      Check(object.contains("reason") == reasoned);
      if (reasoned) CheckReason(object["reason"], lines);
      Check(!object.contains("with_markup") || (reasoned && !markup));
      Check(object.size() == 2u + reasoned + object.contains("with_markup"));
    }
    return 0;
  }

  if (!json) {
    // The same report under each name, a blank line between them.
    const std::string named = path + "\n";
    const size_t second = said.find("\n\n-\n");
    Check(said.starts_with(named) && second != std::string::npos);
    Check(said.substr(second + 4) == said.substr(named.size(), second + 1 - named.size()));
    const bool below =
        CheckTextReport(std::string_view(said).substr(0, second + 1), path, kinds, gate, explain);
    Check(status == (below ? stylar::kReportGateFailed : stylar::kReportDone));
    return 0;
  }

  // Both lines are parsed as one: the second is the first under the other
  // name, byte for byte.
  const size_t first_end = said.find('\n');
  Check(first_end != std::string::npos && said.back() == '\n');
  const std::string first = said.substr(0, first_end);
  const std::string named_prefix = "{\"file\":\"" + path + "\"";
  Check(first.starts_with(named_prefix));
  Check(said.substr(first_end + 1) == "{\"file\":\"-\"" + first.substr(named_prefix.size()) + "\n");
  const nlohmann::ordered_json line = nlohmann::ordered_json::parse(first, nullptr, false);
  Check(line.is_object() && line["file"] == path && !line.contains("error"));
  const bool below = CheckRated(line, kinds, gate, explain, lines);
  Check(status == (below ? stylar::kReportGateFailed : stylar::kReportDone));
  return 0;
}

// Stylar's report mode on a document from the input: the first byte picks
// the kinds (bits 0 to 2; none is every kind, as without --kind), bit 3 a
// --fail-under gate whose N is the second byte (mod 101), bit 4 the text
// form instead of --json, bit 5 raw reads that fail from byte 8 x the
// second byte on, bit 6 a name in UTF-8; the rest is the document, reported once by its name and
// once as standard input, both read from memory. Checked: the report of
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
// exactly when a score is below the gate.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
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

// Checks one rated object against the kinds chosen; true when a score
// reported is below `gate`.
bool CheckRated(const nlohmann::ordered_json& line, unsigned kinds, int gate) {
  std::vector<std::string> expected = {
      "file", "words", "sentences", "syllables", "words_per_sentence"};
  for (int k = 0; k < 3; ++k) {
    if (kinds & (1u << k)) expected.push_back(kMembers[k]);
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
bool CheckTextReport(std::string_view text, const std::string& name, unsigned kinds, int gate) {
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
    while (at < lines.size() && lines[at].starts_with("    ")) ++at, ++comment;
    Check(comment >= 1 && comment <= 7);
  }
  Check(at == lines.size());
  return below;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::string path = (data[0] & 64u) ? kUtf8DocumentName : kDocumentName;

  unsigned kinds = data[0] & 7u;
  const bool json = !(data[0] & 16u);
  std::vector<std::string> words = {"--report"};
  if (json) words.push_back("--json");
  if (kinds != 0) {
    std::string list;
    for (int k = 0; k < 3; ++k) {
      if (kinds & (1u << k)) list += std::string(list.empty() ? "" : ",") + kKindWords[k];
    }
    words.push_back("--kind=" + list);
  } else {
    kinds = 7;
  }
  const int gate = (data[0] & 8u) ? data[1] % 101 : stylar::kNoGate;
  if (gate != stylar::kNoGate) words.push_back("--fail-under=" + std::to_string(gate));
  words.push_back(path);
  words.push_back("-");

  stylar::MemoryFileSystem files(
      path, std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
  if (data[0] & 32u) files.FailFrom(8u * data[1], stylar::kDosDiskReadError);
  stylar::FakeSystem system(files, stylar::MemoryFileSystem::kStandardInput);
  const int status = stylar::Run(words, system);
  const std::string said = system.OutText();

  // A file in error: its line on standard error, a message of the screen's.
  const std::string errors = system.ErrText();
  if (!errors.empty()) {
    Check(status == stylar::kReportFileFailed);
    const std::string named = "stylar: " + path + ": ";
    const std::string stdin_named = "\nstylar: -: ";
    const size_t second = errors.find(stdin_named);
    Check(errors.starts_with(named) && second != std::string::npos && errors.back() == '\n');
    const std::string message = errors.substr(named.size(), second - named.size());
    const size_t stdin_at = second + stdin_named.size();
    const std::string stdin_message = errors.substr(stdin_at, errors.size() - 1 - stdin_at);
    Check(Messages(path).count(message) == 1 && Messages("-").count(stdin_message) == 1);
    if (!json) {
      Check(said.empty());
      return 0;
    }
    nlohmann::ordered_json expected = {{"file", path}, {"error", message}};
    Check(said == expected.dump() + "\n" +
                      nlohmann::ordered_json({{"file", "-"}, {"error", stdin_message}}).dump() +
                      "\n");
    return 0;
  }

  if (!json) {
    // The same report under each name, a blank line between them.
    const std::string named = path + "\n";
    const size_t second = said.find("\n\n-\n");
    Check(said.starts_with(named) && second != std::string::npos);
    Check(said.substr(second + 4) == said.substr(named.size(), second + 1 - named.size()));
    const bool below =
        CheckTextReport(std::string_view(said).substr(0, second + 1), path, kinds, gate);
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
  const bool below = CheckRated(line, kinds, gate);
  Check(status == (below ? stylar::kReportGateFailed : stylar::kReportDone));
  return 0;
}

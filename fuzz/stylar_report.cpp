// Stylar's report mode on a document from the input: the first byte picks
// the kinds (bits 0 to 2; none is every kind, as without --kind), bit 3 a
// --fail-under gate whose N is the second byte (mod 101); the rest is the
// document, reported with --json once by its name and once as standard
// input, both read from memory. Checked: two lines, the second the first
// under the other name, a JSON object; an error object holds the name and
// a message of the screen's, the same line on standard error, and makes
// the status 1; a rated object holds the sample's figures within their
// ranges and each kind chosen, in order, with a score from 0 to 100, a
// rating and a category that are not empty and a comment of one to seven
// lines of at most 68 characters; the status is 3 exactly when a score is
// below the gate.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dos_codes.h"
#include "platform/file_services.h"
#include "shell/check_io_result.h"
#include "shell/evaluate_document.h"
#include "shell/run_report.h"
#include "stylar_memory_files.h"

namespace {

void Check(bool promise) {
  if (!promise) std::abort();
}

constexpr char kDocumentName[] = "doc.txt";

// Every message an error object may hold for the document.
const std::set<std::string>& Messages() {
  static const std::set<std::string> messages = [] {
    std::set<std::string> all = {stylar::kRejectedAlert, stylar::kShortSampleAlert};
    for (int code = 0; code < 256; ++code) {
      all.insert(stylar::IoErrorMessage(code, kDocumentName, "", ""));
    }
    return all;
  }();
  return messages;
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::string path = kDocumentName;

  unsigned kinds = data[0] & 7u;
  std::vector<std::string> words = {"--report", "--json"};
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

  MemoryFiles files(kDocumentName,
                    std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
  std::ostringstream out, err;
  const int status = stylar::RunReportCommand(words, files, MemoryFiles::kStandardInput, out, err);

  // Both lines are parsed as one: the second is the first under the other
  // name, byte for byte.
  const std::string said = out.str();
  const size_t first_end = said.find('\n');
  Check(first_end != std::string::npos && said.back() == '\n');
  const std::string first = said.substr(0, first_end);
  const std::string named_prefix = "{\"file\":\"" + path + "\"";
  Check(first.starts_with(named_prefix));
  Check(said.substr(first_end + 1) == "{\"file\":\"-\"" + first.substr(named_prefix.size()) + "\n");
  const nlohmann::ordered_json line = nlohmann::ordered_json::parse(first, nullptr, false);
  Check(line.is_object() && line["file"] == path);

  if (line.contains("error")) {
    Check(line.size() == 2);
    const std::string message = line["error"].get<std::string>();
    Check(Messages().count(message) == 1);
    Check(err.str() == "stylar: " + path + ": " + message + "\nstylar: -: " + message + "\n");
    Check(status == stylar::kReportFileFailed);
    return 0;
  }
  Check(err.str().empty());
  const bool below = CheckRated(line, kinds, gate);
  Check(status == (below ? stylar::kReportGateFailed : stylar::kReportDone));
  return 0;
}

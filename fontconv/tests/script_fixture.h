#pragma once
// The script form's tests: fonts in every form beside an AFM file in a
// temporary folder, and the script form run on them through the library.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "afm_reader.h"
#include "font_fixtures.h"
#include "outline_converter.h"
#include "script_run.h"
#include "temp_dir.h"
#include "wrapper_fixtures.h"

namespace fontconv::test {

inline constexpr char kAfm[] = "FontName F\nFamilyName F\nC 65 ; WX 500 ; N A ;\n";

inline std::string ExampleFork() {
  return BuildResourceFork(PostResources(
      {"%!FontType1-1.0: F\rcurrentfile eexec\r", std::string(5000, '\x7E'), "cleartomark\r"}));
}

// The bytes the dialogue's converters make of `input`.
inline std::string Reference(const std::string& input, bool afm,
                             OutlineMode mode = OutlineMode::kBinary) {
  std::FILE* in = StreamOf(input);
  std::FILE* out = std::tmpfile();
  if (afm) {
    ReadAfm(in, out, stderr);
  } else {
    ConvertOutline(in, out, mode, stderr);
  }
  std::fclose(in);
  return DrainAndClose(out);
}

struct Result {
  int status;
  std::string errors;
};

// Runs the script form with `arguments`; `standard_output` stands for the
// program's own (a file when not given).
inline Result RunScriptForm(const std::vector<std::string>& arguments,
                            std::FILE* standard_output = nullptr, NodeAllocator allocator = {}) {
  const Command command = ParseCommandLine(arguments);
  EXPECT_EQ(command.action, Command::Action::kConvert) << command.usage_error;
  std::FILE* errors = std::tmpfile();
  std::FILE* out = standard_output != nullptr ? standard_output : std::tmpfile();
  Result result{RunScript(command, out, errors, allocator), ""};
  if (standard_output == nullptr) std::fclose(out);
  result.errors = DrainAndClose(errors);
  return result;
}

// The names in `dir`, sorted: what a test compares before and after a run.
inline std::vector<std::string> Listing(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class ScriptRunTest : public testing::Test {
 protected:
  void SetUp() override {
    WriteFile(dir / "times.afm", kAfm);
    WriteFile(dir / "times.rsrc", ExampleFork());
    WriteFile(dir / "times.bin", MacBinaryOf(ExampleFork()));
    WriteFile(dir / "._Times", AppleSingleOf(ExampleFork(), AppleSingleOptions().Double()));
    WriteFile(dir / "times.hqx", BinHexOf(ExampleFork()));
  }
  TempDir dir;
};

}  // namespace fontconv::test

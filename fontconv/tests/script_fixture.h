#pragma once
// The script form's tests: fonts in every form beside an AFM file in a
// temporary folder, and the script form run on them through the library.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afm_reader.h"
#include "fakes.h"
#include "font_fixtures.h"
#include "outline_converter.h"
#include "script_run.h"
#include "suite_test/temp_folder.h"
#include "suite_test/whole_file.h"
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

// Runs the script form with `arguments` on `system`.
inline Result RunScriptForm(FakeSystem& system, const std::vector<std::string>& arguments) {
  const Command command = ParseCommandLine(arguments);
  EXPECT_EQ(command.action, Action::kScript) << command.reason;
  const int status = RunScript(command, system);
  return {status, system.ErrorText()};
}

// Runs the script form with `arguments`; `standard_output` stands for the
// program's own (a file of the fake system's when not given).
inline Result RunScriptForm(const std::vector<std::string>& arguments,
                            std::FILE* standard_output = nullptr, NodeAllocator allocator = {}) {
  FakeSystem system;
  system.memory = allocator;
  if (standard_output != nullptr) system.UseOutput(fileno(standard_output));
  return RunScriptForm(system, arguments);
}

class ScriptRunTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_.Write("times.afm", kAfm);
    dir_.Write("times.rsrc", ExampleFork());
    dir_.Write("times.bin", MacBinaryOf(ExampleFork()));
    dir_.Write("._Times", AppleSingleOf(ExampleFork(), AppleSingleOptions().Double()));
    dir_.Write("times.hqx", BinHexOf(ExampleFork()));
  }
  suite_test::TempFolder dir_;
};

}  // namespace fontconv::test

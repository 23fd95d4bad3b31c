#pragma once
// The built program run in a fresh folder of its own, as a user or a script
// runs it, with its standard output and error read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "suite_test/program_run.h"
#include "suite_test/temp_folder.h"

namespace texfill {

class BuiltProgramTest : public ::testing::Test {
 protected:
  // Runs texfill in the folder with the words and the typed bytes as its
  // standard input.
  suite_test::ProgramRun Texfill(const std::string& typed, std::vector<std::string> words = {}) {
    words.insert(words.begin(), TEXFILL_BINARY);
    return suite_test::RunProgram(words, typed, folder_.Path());
  }

  // The same with standard output sent where `output` says.
  suite_test::ProgramRun Texfill(suite_test::Output output, std::vector<std::string> words,
                                 const std::string& typed = {}) {
    suite_test::ProgramCall call;
    call.command = {TEXFILL_BINARY};
    call.command.insert(call.command.end(), words.begin(), words.end());
    call.input = typed;
    call.folder = folder_.Path();
    call.output = output;
    return suite_test::RunProgram(call);
  }

  suite_test::TempFolder folder_;
};

}  // namespace texfill

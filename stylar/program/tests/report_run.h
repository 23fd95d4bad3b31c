#pragma once
// The report mode run as a script runs it, on a file system and standard
// input of the test's choosing, with what it printed.
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "program/run.h"
#include "support/fake_system.h"

namespace stylar {
// Private to each test file.
namespace {

struct Printed {
  int status = -1;
  std::string out, err;
};

// `stylar --report WORDS...` reading through `files`, standard input being
// its handle `standard_input`.
inline Printed ReportWords(std::vector<std::string> words, FileSystem& files,
                           int standard_input = -1) {
  words.insert(words.begin(), "--report");
  FakeSystem system(files, standard_input);
  Printed printed;
  printed.status = Run(words, system);
  printed.out = system.OutText();
  printed.err = system.ErrText();
  return printed;
}

}  // namespace
}  // namespace stylar

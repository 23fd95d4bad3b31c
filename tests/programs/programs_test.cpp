// The six programs as the tools around them behave, each run as a user runs
// it: --help and --version in one shape (the help's usage lines are the
// manual page's SYNOPSIS, read from the page as groff sets it), a full disk
// under either, and for the programs whose dialogue or screen takes no
// argument, usage errors and a reader of standard output that has gone.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "suite_test/program_run.h"
#include "suite_test/temp_folder.h"

namespace {

using suite_test::Output;
using suite_test::ProgramCall;
using suite_test::ProgramRun;
using suite_test::TempFolder;

struct Program {
  const char* name;
  const char* binary;
  const char* version;  // its own
};

std::ostream& operator<<(std::ostream& out, const Program& program) { return out << program.name; }

const Program kAll[] = {
    {"stylar", STYLAR_BINARY, STYLAR_VERSION},
    {"texfill", TEXFILL_BINARY, SUITE_VERSION},
    {"fontconv", FONTCONV_BINARY, SUITE_VERSION},
    {"calendar", CALENDAR_BINARY, SUITE_VERSION},
    {"velta", VELTA_BINARY, SUITE_VERSION},
    {"facelist", FACELIST_BINARY, SUITE_VERSION},
};
// Those whose dialogue or screen starts on no argument at all, so that any
// argument that is none of their options is a usage error.
const Program kOptionsOnly[] = {kAll[0], kAll[1], kAll[2]};

// In the C locale, so that the messages are the ones the test expects.
ProgramRun RunAsUser(const Program& program, std::vector<std::string> words,
                     Output output = Output::kPipe, const std::string& folder = {}) {
  ProgramCall call;
  call.command = {program.binary};
  call.command.insert(call.command.end(), words.begin(), words.end());
  call.output = output;
  call.folder = folder;
  call.environment = {"LC_ALL=C"};
  return suite_test::RunProgram(call);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Runs of spaces as one, none at either end.
std::string Squeezed(const std::string& text) {
  std::string squeezed;
  for (const char c : text) {
    if (c == ' ' && (squeezed.empty() || squeezed.back() == ' ')) continue;
    squeezed += c;
  }
  if (!squeezed.empty() && squeezed.back() == ' ') squeezed.pop_back();
  return squeezed;
}

size_t Indent(const std::string& line) { return line.find_first_not_of(' '); }

// The forms of the usage lines at the top of `help`: "Usage: " and a form,
// each next form under the first (indented by 7), and a form too long for
// one line going on under its options, indented deeper.
std::vector<std::string> UsageForms(const std::vector<std::string>& help) {
  std::vector<std::string> forms;
  const std::string usage = "Usage: ";
  if (help.empty() || !help[0].starts_with(usage)) return forms;
  forms.push_back(help[0].substr(usage.size()));
  for (size_t i = 1; i < help.size() && help[i].starts_with(" "); ++i) {
    if (Indent(help[i]) == usage.size()) {
      forms.push_back(help[i]);
    } else {
      forms.back() += " " + help[i];
    }
  }
  for (std::string& form : forms) form = Squeezed(form);
  return forms;
}

// The lines of the manual page's SYNOPSIS as groff sets them for a
// terminal, each line a form: lines long enough for any form, no
// hyphenation, no bold or underlining.
std::vector<std::string> SynopsisForms(const std::string& program) {
  const ProgramRun groff =
      suite_test::RunProgram({SUITE_GROFF,
                              "-man",
                              "-Tascii",
                              "-rLL=400n",
                              "-rHY=0",
                              "-P-cbou",
                              std::string(SUITE_MAN_DIR) + "/" + program + ".1"});
  EXPECT_EQ(groff.status, 0) << groff.err;
  std::vector<std::string> forms;
  bool inside = false;
  for (const std::string& line : Lines(groff.out)) {
    if (!line.empty() && line[0] != ' ') {
      if (inside) break;
      inside = line == "SYNOPSIS";
    } else if (inside && !Squeezed(line).empty()) {
      forms.push_back(Squeezed(line));
    }
  }
  return forms;
}

bool Has(const std::vector<std::string>& forms, const std::string& form) {
  return std::find(forms.begin(), forms.end(), form) != forms.end();
}

std::string Joined(const std::vector<std::string>& forms) {
  std::string joined;
  for (const std::string& form : forms) joined += "\n  " + form;
  return joined;
}

class EveryProgram : public testing::TestWithParam<Program> {};

TEST_P(EveryProgram, HelpShowsTheFormsOfTheManualPageThenWhatItDoes) {
  const Program& program = GetParam();
  const ProgramRun run = RunAsUser(program, {"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> help = Lines(run.out);
  ASSERT_FALSE(help.empty());
  EXPECT_TRUE(help[0].starts_with("Usage: " + std::string(program.name))) << help[0];

  const std::vector<std::string> usage = UsageForms(help);
  const std::vector<std::string> synopsis = SynopsisForms(program.name);
  ASSERT_FALSE(synopsis.empty()) << "no SYNOPSIS in man/" << program.name << ".1";
  for (const std::string& form : synopsis) {
    EXPECT_TRUE(Has(usage, form)) << "the manual page's form\n  " << form
                                  << "\nis not among the help's" << Joined(usage);
  }
  for (const std::string& form : usage) {
    EXPECT_TRUE(Has(synopsis, form))
        << "the help's form\n  " << form << "\nis not among the manual page's" << Joined(synopsis);
  }
  EXPECT_TRUE(Has(usage, std::string(program.name) + " --help | --version")) << Joined(usage);

  // Then one line of what it does, and a blank line before the rest.
  size_t at = 1;
  while (at < help.size() && help[at].starts_with(" ")) ++at;
  ASSERT_LT(at + 1, help.size());
  EXPECT_FALSE(help[at].empty());
  EXPECT_EQ(help[at + 1], "");
}

TEST_P(EveryProgram, VersionIsItsOwnThenTheSuites) {
  const Program& program = GetParam();
  const ProgramRun run = RunAsUser(program, {"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            std::string(program.name) + " " + program.version + "\nDocument suite " +
                SUITE_VERSION + "\n");
  EXPECT_EQ(run.err, "");
}

TEST_P(EveryProgram, HelpOrVersionOnAFullDiskIsAFailure) {
  const Program& program = GetParam();
  for (const char* word : {"--help", "--version"}) {
    const ProgramRun run = RunAsUser(program, {word}, Output::kDevFull);
    EXPECT_EQ(run.status, 1) << word;
    EXPECT_EQ(run.err,
              std::string(program.name) + ": standard output: " + std::strerror(ENOSPC) + "\n")
        << word;
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, EveryProgram, testing::ValuesIn(kAll),
                         [](const testing::TestParamInfo<Program>& info) {
                           return std::string(info.param.name);
                         });

class OptionsOnly : public testing::TestWithParam<Program> {};

TEST_P(OptionsOnly, AnyOtherArgumentIsAUsageErrorThatCreatesNothing) {
  const Program& program = GetParam();
  const std::vector<std::string> usage = Lines(RunAsUser(program, {"--help"}).out);
  const std::vector<std::vector<std::string>> cases = {
      {"--no-such-option"},
      {"stray"},
      {"stray", "words"},
  };
  for (const std::vector<std::string>& words : cases) {
    TempFolder folder;
    const ProgramRun run = RunAsUser(program, words, Output::kPipe, folder.Path());
    EXPECT_EQ(run.status, 2) << words[0];
    EXPECT_EQ(run.out, "") << words[0];
    const std::vector<std::string> err = Lines(run.err);
    ASSERT_GE(err.size(), 3u) << run.err;
    EXPECT_TRUE(err[0].starts_with(std::string(program.name) + ": ")) << err[0];
    // The usage lines of the help, and no more of it.
    const std::vector<std::string> shown(err.begin() + 1, err.end() - 1);
    EXPECT_EQ(UsageForms(shown), UsageForms(usage)) << run.err;
    EXPECT_TRUE(std::equal(shown.begin(), shown.end(), usage.begin())) << run.err;
    EXPECT_EQ(err.back(), "Try '" + std::string(program.name) + " --help' for more.");
    EXPECT_EQ(folder.Names(), std::vector<std::string>()) << words[0];
  }
}

// A MacBinary II file whose resource fork holds a font of three POST
// resources: "%!T\r", the bytes 0A 90 FF, "\rend\r".
std::string MacBinaryFont() {
  const char* const kHex =
      "000554696d65730000000000000000000000000000000000000000000000000000000000000000000000"
      "00000000000000000000000000000000000000000000004c57464e415350460000000000000000000000"
      "0000000000002e0000000000000000000000000000000000000000000000000000000000000081812226"
      "0000000000100000000000000000000000000000000601002521540d0000000502000a90ff0000000701"
      "000d656e640d000000000000000000000000000000000000000000000000000000000000000000000000"
      "000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
      "00000000";
  std::string bytes;
  for (const char* at = kHex; at[0] != '\0' && at[1] != '\0'; at += 2) {
    bytes += static_cast<char>(std::stoi(std::string(at, 2), nullptr, 16));
  }
  return bytes;
}

// What each program writes to standard output as its job, and the files it reads.
struct Job {
  std::vector<std::string> words;
  std::vector<std::pair<std::string, std::string>> files;
};

Job JobOf(const Program& program) {
  const std::string name = program.name;
  if (name == "stylar") {
    std::string text;
    for (int i = 0; i < 12; ++i) text += "The boat came into the harbour at dawn. We saw it land. ";
    return {{"--report", "harbour.txt"}, {{"harbour.txt", text}}};
  }
  if (name == "texfill") return {{"--length=100"}, {}};
  return {{"--pfb", "-o", "-", "times.bin"}, {{"times.bin", MacBinaryFont()}}};
}

TEST_P(OptionsOnly, AClosedPipeEndsTheJobQuietlyAsThePipeSignal) {
  const Program& program = GetParam();
  const Job job = JobOf(program);
  TempFolder folder;
  std::vector<std::string> names;
  for (const auto& [name, bytes] : job.files) {
    folder.Write(name, bytes);
    names.push_back(name);
  }
  // The job does write when its reader is there.
  const ProgramRun read = RunAsUser(program, job.words, Output::kPipe, folder.Path());
  EXPECT_EQ(read.status, 0) << read.err;
  EXPECT_FALSE(read.out.empty());

  const ProgramRun run = RunAsUser(program, job.words, Output::kClosedPipe, folder.Path());
  EXPECT_EQ(run.status, 128 + SIGPIPE);
  EXPECT_EQ(run.signal, SIGPIPE);
  EXPECT_EQ(run.err, "");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(folder.Names(), names);
}

INSTANTIATE_TEST_SUITE_P(Programs, OptionsOnly, testing::ValuesIn(kOptionsOnly),
                         [](const testing::TestParamInfo<Program>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace

// Faults of the file system in the middle of a conversion, made on cue: a
// read or a write that fails after part of the file, a sync, a close, a
// rename. Each is told with its reason, and the script form leaves no new
// file and the old one as it was.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dialogue.h"
#include "fakes.h"
#include "script_fixture.h"

namespace fontconv::test {
namespace {

namespace fs = std::filesystem;
using Call = FaultyFileSystem::Call;

// An AFM file that takes more than one read: its metrics, then comments.
std::string LongAfm() {
  std::string afm = kAfm;
  // Each line is 20 bytes, so this adds 40000 and takes the file well past the 4000 bytes at which
  // the read faults strike.
  for (int i = 0; i < 2000; ++i) afm += "Comment filler line\n";
  return afm;
}

// Each row arms its faults, runs one conversion and expects status 1, a single line with the
// reason, the same names in the folder and the old times.pfa untouched.
TEST_F(ScriptRunTest, AFaultMidFileIsToldWithItsReasonAndLeavesNoNewFile) {
  dir_.Write("long.afm", LongAfm());
  // The rows with --hex and --force aim at this file. The others must leave it alone as well, so
  // every row checks it.
  dir_.Write("times.pfa", "old");
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::function<void(FaultyFileSystem&)> arm;
    std::string line;  // after "fontconv: "
  } cases[] = {
      {"a read of the AFM",
       {"--pfm", "long.afm"},
       [](FaultyFileSystem& files) { files.Fail(Call::kRead, EIO, 4000); },
       "long.afm: CANNOT READ INPUT FILE: Input/output error"},
      {"a read of a bare fork",
       {"--pfb", "times.rsrc"},
       [](FaultyFileSystem& files) { files.Fail(Call::kRead, EIO, 3000); },
       "times.rsrc: CANNOT READ INPUT FILE: Input/output error"},
      {"a read of a BinHex fork",
       {"--hex", "--force", "times.hqx"},
       [](FaultyFileSystem& files) { files.Fail(Call::kRead, EIO, 100); },
       "times.hqx: CANNOT READ INPUT FILE: Input/output error"},
      {"a write of the PFM",
       {"--pfm", "long.afm"},
       [](FaultyFileSystem& files) { files.Fail(Call::kWrite, ENOSPC, 100); },
       "long.pfm: CANNOT WRITE OUTPUT FILE: No space left on device"},
      {"a write of the PFB",
       {"--pfb", "times.bin"},
       [](FaultyFileSystem& files) { files.Fail(Call::kWrite, ENOSPC, 1000); },
       "times.pfb: CANNOT WRITE OUTPUT FILE: No space left on device"},
      {"a write of the hexadecimal font over an old one",
       {"--hex", "--force", "times.rsrc"},
       [](FaultyFileSystem& files) { files.Fail(Call::kWrite, EDQUOT, 5000); },
       "times.pfa: CANNOT WRITE OUTPUT FILE: Disk quota exceeded"},
      {"the sync",
       {"--pfb", "times.rsrc"},
       [](FaultyFileSystem& files) { files.Fail(Call::kSync, EIO); },
       "times.pfb: CANNOT WRITE OUTPUT FILE: Input/output error"},
      {"the close of a named temporary file",
       {"--pfm", "times.afm"},
       [](FaultyFileSystem& files) {
         // Without unnamed files the run falls back on a named temporary file, which is the one
         // whose close is to fail here.
         files.Fail(Call::kCreateUnnamed, EOPNOTSUPP);
         files.Fail(Call::kClose, EIO);
       },
       "times.pfm: CANNOT WRITE OUTPUT FILE: Input/output error"},
      {"the naming of a file made without a name",
       {"--pfm", "times.afm"},
       [](FaultyFileSystem& files) { files.Fail(Call::kLinkUnnamed, EIO); },
       "times.pfm: CANNOT WRITE OUTPUT FILE: Input/output error"},
      {"the rename that never replaces",
       {"--pfb", "times.rsrc"},
       [](FaultyFileSystem& files) {
         // The fallback again: a file made under a temporary name gets its final one by a rename,
         // so that step is reached only when unnamed files are not to be had.
         files.Fail(Call::kCreateUnnamed, EOPNOTSUPP);
         files.Fail(Call::kRenameNoReplace, EACCES);
       },
       "times.pfb: CANNOT WRITE OUTPUT FILE: Permission denied"},
      {"the rename over the old file",
       {"--hex", "--force", "times.rsrc"},
       [](FaultyFileSystem& files) { files.Fail(Call::kRename, EACCES); },
       "times.pfa: CANNOT WRITE OUTPUT FILE: Permission denied"},
      {"the file without a name",
       {"--pfb", "times.rsrc"},
       [](FaultyFileSystem& files) { files.Fail(Call::kCreateUnnamed, EACCES); },
       "times.pfb: CANNOT OPEN times.pfb FOR WRITE: Permission denied"},
      {"the temporary file",
       {"--pfb", "times.rsrc"},
       [](FaultyFileSystem& files) {
         // Both ways to make a new file fail. The first error only leads to the fallback; the
         // message gives the second.
         files.Fail(Call::kCreateUnnamed, EOPNOTSUPP);
         files.Fail(Call::kCreateTemporary, EACCES);
       },
       "times.pfb: CANNOT OPEN times.pfb FOR WRITE: Permission denied"},
      {"the old file's mode",
       {"--hex", "--force", "times.rsrc"},
       [](FaultyFileSystem& files) { files.Fail(Call::kChangeMode, EPERM); },
       "times.pfa: CANNOT OPEN times.pfa FOR WRITE: Operation not permitted"},
      {"the input's opening",
       {"--pfb", "times.rsrc"},
       [](FaultyFileSystem& files) { files.Fail(Call::kOpenForReading, EMFILE); },
       "times.rsrc: CANNOT OPEN times.rsrc FOR READ: Too many open files"},
  };
  for (const auto& c : cases) {
    // Relative names keep the lines short: the run happens in the folder.
    const std::string home = fs::current_path();
    // The current folder belongs to the whole process, so it is put back right after the run,
    // before anything is checked.
    fs::current_path(dir_.Path());
    // Compared with the names after the run, this shows a temporary file left behind as well as an
    // unwanted output.
    const auto before = dir_.Names();
    FakeSystem system;
    // Only named files are made to fail. The message about a failed write goes through other
    // streams and arrives whole.
    c.arm(system.files);
    const Result result = RunScriptForm(system, c.arguments);
    fs::current_path(home);
    EXPECT_EQ(result.status, 1) << c.name;
    EXPECT_EQ(result.errors, "fontconv: " + c.line + "\n") << c.name;
    EXPECT_EQ(dir_.Names(), before) << c.name;
    // Compared inside EXPECT_TRUE, so a failure does not print the contents of the file.
    EXPECT_TRUE(dir_.Read("times.pfa") == "old") << c.name;
  }
}

// Standard output cannot be taken back as a new file can: what was written before the fault stays
// there.
TEST_F(ScriptRunTest, AWriteToStandardOutputThatFailsMidFileIsTold) {
  for (const char* form : {"--pfb", "--hex"}) {
    FakeSystem system;
    system.FailOutput(ENOSPC, 2000);
    const Result result = RunScriptForm(system, {form, "-o", "-", dir_ / "times.rsrc"});
    EXPECT_EQ(result.status, 1) << form;
    EXPECT_EQ(result.errors,
              "fontconv: standard output: CANNOT WRITE OUTPUT FILE: No space left on device\n")
        << form;
    // The write that reaches the mark comes out short at 2000 bytes and the next one fails, so
    // exactly that many arrive, with nothing added after the error.
    EXPECT_EQ(system.OutputText().size(), 2000u) << form;
  }
}

// The dialogue's conversions meet the same faults: each is told on
// standard error, and the dialogue goes on to its end.
TEST_F(ScriptRunTest, TheDialogueTellsAFaultMidFile) {
  dir_.Write("long.afm", LongAfm());
  const std::string afm = dir_ / "long.afm";
  const std::string fork = dir_ / "times.rsrc";
  const std::string out = dir_ / "out";
  // A read fault in the outline is told twice, first as an invalid format and then as a failed
  // read; one in the AFM file is told only as a failed read.
  const struct {
    const char* name;
    std::string answers;
    Call call;
    int error;
    long after;
    std::string errors;
  } cases[] = {
      {"a read of the AFM",
       afm + "\n" + out + "\n\n",
       Call::kRead,
       EIO,
       4000,
       "ERROR - CANNOT READ INPUT FILE\n"},
      {"a read of the outline",
       "\n" + fork + "\n" + out + "\nb\n",
       Call::kRead,
       EIO,
       3000,
       "ERROR - INVALID FONT FORMAT\nERROR - CANNOT READ INPUT FILE\n"},
      {"a write of the PFM",
       afm + "\n" + out + "\n\n",
       Call::kWrite,
       ENOSPC,
       100,
       "ERROR - CANNOT WRITE OUTPUT FILE\n"},
      {"a write of the PFB",
       "\n" + fork + "\n" + out + "\nb\n",
       Call::kWrite,
       ENOSPC,
       1000,
       "ERROR - CANNOT WRITE OUTPUT FILE\n"},
      {"a write of the hexadecimal font",
       "\n" + fork + "\n" + out + "\na\n",
       Call::kWrite,
       ENOSPC,
       5000,
       "ERROR - CANNOT WRITE OUTPUT FILE\n"},
  };
  for (const auto& c : cases) {
    // The row before may have left this file, and an overwrite question would then put all later
    // answers out of step.
    fs::remove(out);
    FakeSystem system(c.answers);
    // The answers are read through the system's other streams, so a read fault armed here cannot
    // cut the dialogue's input short.
    system.files.Fail(c.call, c.error, c.after);
    // The exit code stays 0 even after a fault, so the error text is the only sign of it.
    EXPECT_EQ(RunDialogue(system), 0) << c.name;
    EXPECT_EQ(system.ErrorText(), c.errors) << c.name;
  }
}

}  // namespace
}  // namespace fontconv::test

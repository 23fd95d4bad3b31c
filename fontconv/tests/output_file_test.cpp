// How the script form puts its output in place on every kind of file
// system: a file made without a name and named when complete, a hidden
// temporary file renamed, and, where the file system has neither the
// rename that refuses to replace nor hard links, a placeholder made first
// under the final name. Each way never replaces a file without --force and
// leaves nothing behind; what --force carries over of the old file, and
// links followed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "fakes.h"
#include "script_fixture.h"

namespace fontconv::test {
namespace {

using Call = FaultyFileSystem::Call;

struct FileSystemKind {
  const char* name;
  std::function<void(FaultyFileSystem&)> arm;
  Call naming;  // the call that shows this way was taken
};

std::vector<FileSystemKind> Kinds() {
  return {
      {"a file without a name", [](FaultyFileSystem&) {}, Call::kLinkUnnamed},
      {"no file without a name",
       [](FaultyFileSystem& files) { files.Fail(Call::kCreateUnnamed, EOPNOTSUPP); },
       Call::kRenameNoReplace},
      {"no rename that refuses to replace",
       [](FaultyFileSystem& files) {
         files.Fail(Call::kCreateUnnamed, EOPNOTSUPP);
         files.Fail(Call::kRenameNoReplace, EINVAL);
       },
       Call::kLink},
      {"neither that rename nor hard links",
       [](FaultyFileSystem& files) { files.WithoutLinks(); },
       Call::kCreateExclusive},
      {"a file without a name that cannot be named",
       [](FaultyFileSystem& files) {
         files.Fail(Call::kLinkUnnamed, EPERM);
         files.Fail(Call::kRenameNoReplace, EINVAL);
         files.Fail(Call::kLink, EPERM);
       },
       Call::kCreateExclusive},
  };
}

class OutputFileTest : public testing::Test {
 protected:
  void SetUp() override { dir_.Write("times.rsrc", ExampleFork()); }

  // Runs `arguments` on a file system of `kind`; `before_call` may change
  // the folder between two steps.
  Result Run(const FileSystemKind& kind, const std::vector<std::string>& arguments,
             std::function<void(Call)> before_call = nullptr) {
    FakeSystem system;
    kind.arm(system.files);
    system.files.before_call = std::move(before_call);
    const Result result = RunScriptForm(system, arguments);
    EXPECT_GT(system.files.Made(kind.naming), 0) << kind.name;
    if (kind.naming == Call::kLinkUnnamed) {
      // Not even a hidden file was ever in the folder.
      EXPECT_EQ(system.files.Made(Call::kCreateTemporary), 0) << kind.name;
    }
    return result;
  }

  const std::string pfb_ = Reference(ExampleFork(), false);
  suite_test::TempFolder dir_{suite_test::TempFolder::Mode::kEnter};
};

TEST_F(OutputFileTest, EveryWayPutsANewFileInPlaceAndNothingElse) {
  for (const FileSystemKind& kind : Kinds()) {
    const Result result = Run(kind, {"--pfb", "times.rsrc"});
    EXPECT_EQ(result.status, 0) << kind.name << result.errors;
    EXPECT_TRUE(dir_.Read("times.pfb") == pfb_) << kind.name;
    EXPECT_EQ(dir_.Names(), (std::vector<std::string>{"times.pfb", "times.rsrc"})) << kind.name;
    ::unlink("times.pfb");
  }
}

TEST_F(OutputFileTest, EveryWayKeepsAnOldFileWithoutForceAndReplacesItWithForce) {
  const std::vector<std::string> names = {"times.pfb", "times.rsrc"};
  for (const FileSystemKind& kind : Kinds()) {
    dir_.Write("times.pfb", "old");
    FakeSystem refusing;
    kind.arm(refusing.files);
    const Result kept = RunScriptForm(refusing, {"--pfb", "times.rsrc"});
    EXPECT_EQ(kept.status, 1) << kind.name;
    EXPECT_EQ(kept.errors, "fontconv: times.pfb: exists; --force replaces it\n") << kind.name;
    EXPECT_EQ(dir_.Read("times.pfb"), "old") << kind.name;
    EXPECT_EQ(dir_.Names(), names) << kind.name;

    FakeSystem system;
    kind.arm(system.files);
    const Result replaced = RunScriptForm(system, {"--pfb", "--force", "times.rsrc"});
    EXPECT_EQ(replaced.status, 0) << kind.name << replaced.errors;
    EXPECT_TRUE(dir_.Read("times.pfb") == pfb_) << kind.name;
    EXPECT_EQ(dir_.Names(), names) << kind.name;
  }
}

// Another program makes the output while the conversion runs: without
// --force its file stays as it made it, whatever the file system.
TEST_F(OutputFileTest, AFileThatAppearsMeanwhileIsNeverReplacedWithoutForce) {
  const auto appears = [](Call call) {
    if (call == Call::kSync && ::access("times.pfb", F_OK) != 0) {
      suite_test::WriteWholeFile("times.pfb", "theirs");
    }
  };
  for (const FileSystemKind& kind : Kinds()) {
    ::unlink("times.pfb");
    const Result result = Run(kind, {"--pfb", "times.rsrc"}, appears);
    EXPECT_EQ(result.status, 1) << kind.name;
    EXPECT_EQ(result.errors, "fontconv: times.pfb: exists; --force replaces it\n") << kind.name;
    EXPECT_EQ(dir_.Read("times.pfb"), "theirs") << kind.name;
    EXPECT_EQ(dir_.Names(), (std::vector<std::string>{"times.pfb", "times.rsrc"})) << kind.name;
  }
}

// A failure in the last steps of the placeholder way takes the placeholder
// away again.
TEST_F(OutputFileTest, APlaceholderGoesWhenTheFileCannotTakeItsPlace) {
  FakeSystem system;
  system.files.WithoutLinks();
  system.files.Fail(Call::kRename, EIO);
  const Result result = RunScriptForm(system, {"--hex", "times.rsrc"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.errors, "fontconv: times.pfa: CANNOT WRITE OUTPUT FILE: Input/output error\n");
  EXPECT_EQ(dir_.Names(), std::vector<std::string>{"times.rsrc"});
}

mode_t ModeOf(const std::string& name) {
  struct stat status {};
  ::stat(name.c_str(), &status);
  return status.st_mode & 07777;
}

TEST_F(OutputFileTest, ForceKeepsThePermissionBitsAndNeverTheSpecialOnes) {
  const struct {
    mode_t old_mode;
    mode_t new_mode;
  } cases[] = {
      {0640, 0640}, {04755, 0755}, {02750, 0750}, {01666, 0666}, {07777, 0777}, {0400, 0400}};
  for (const FileSystemKind& kind : {Kinds()[0], Kinds()[1]}) {
    for (const auto& c : cases) {
      dir_.Write("times.pfb", "old");
      ASSERT_EQ(::chmod("times.pfb", c.old_mode), 0);
      FakeSystem system;
      kind.arm(system.files);
      const Result result = RunScriptForm(system, {"--pfb", "--force", "times.rsrc"});
      EXPECT_EQ(result.status, 0) << kind.name << result.errors;
      EXPECT_EQ(ModeOf("times.pfb"), c.new_mode) << kind.name << " " << std::oct << c.old_mode;
      ::unlink("times.pfb");
    }
  }
}

TEST_F(OutputFileTest, ADanglingLinkIsAnOutputThatExistsAndForceWritesThroughIt) {
  dir_.MakeDir("sub");
  ASSERT_EQ(::symlink("missing.pfb", "dangling.pfb"), 0);
  ASSERT_EQ(::symlink("sub/target.pfb", "inner.pfb"), 0);
  ASSERT_EQ(::symlink("inner.pfb", "outer.pfb"), 0);
  ASSERT_EQ(::symlink("nowhere/x.pfb", "lost.pfb"), 0);
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string errors;
    const char* made;  // the file written through the links, if any
  } cases[] = {
      {{"--pfb", "-o", "dangling.pfb", "times.rsrc"},
       1,
       "fontconv: dangling.pfb: exists; --force replaces it\n",
       nullptr},
      {{"--pfb", "--force", "-o", "dangling.pfb", "times.rsrc"}, 0, "", "missing.pfb"},
      {{"--pfb", "--force", "-o", "outer.pfb", "times.rsrc"}, 0, "", "sub/target.pfb"},
      {{"--pfb", "--force", "-o", "lost.pfb", "times.rsrc"},
       1,
       "fontconv: lost.pfb: CANNOT OPEN lost.pfb FOR WRITE: No such file or directory\n",
       nullptr},
  };
  for (const FileSystemKind& kind : {Kinds()[0], Kinds()[3]}) {
    for (const auto& c : cases) {
      FakeSystem system;
      kind.arm(system.files);
      const Result result = RunScriptForm(system, c.arguments);
      const std::string& output = c.arguments[c.arguments.size() - 2];
      EXPECT_EQ(result.status, c.status) << kind.name << " " << output;
      EXPECT_EQ(result.errors, c.errors) << kind.name << " " << output;
      struct stat status {};
      EXPECT_EQ(::lstat(output.c_str(), &status), 0) << output;
      EXPECT_TRUE(S_ISLNK(status.st_mode)) << kind.name << " " << output;
      if (c.made != nullptr) {
        EXPECT_TRUE(dir_.Read(c.made) == pfb_) << kind.name << " " << c.made;
        ::unlink(c.made);
      }
    }
    EXPECT_EQ(dir_.Names(),
              (std::vector<std::string>{
                  "dangling.pfb", "inner.pfb", "lost.pfb", "outer.pfb", "sub", "times.rsrc"}));
  }
}

}  // namespace
}  // namespace fontconv::test

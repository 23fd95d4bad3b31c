/*
 * Makes a uniquely named directory under /tmp, creates entries in it by relative path and returns
 * their absolute paths, and deletes the tree on destruction.
 */
#pragma once
// A scratch directory tree made for one test, the working directory moved
// into it and put back afterwards.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace stylar {

class ScratchDir {
 public:
  ScratchDir() {
    char buf[PATH_MAX];
    if (getcwd(buf, sizeof buf)) home_ = buf;
    char pattern[] = "/tmp/stylar-shell.XXXXXX";
    char* made = mkdtemp(pattern);
    char resolved[PATH_MAX];
    // Links are resolved because getcwd reports the real path; otherwise Cwd() and Path() could
    // differ for the same directory.
    if (made && realpath(made, resolved)) path_ = resolved;
    EXPECT_FALSE(path_.empty());
    EXPECT_EQ(chdir(path_.c_str()), 0);
  }
  ~ScratchDir() {
    // The process moves out before the tree is deleted under it.
    if (chdir(home_.c_str()) != 0) std::perror("chdir");
    std::string command = "rm -rf '" + path_ + "'";
    // An empty path means that setup failed, and then nothing is deleted.
    if (!path_.empty() && std::system(command.c_str()) != 0) std::perror("rm");
  }
  const std::string& Path() const { return path_; }
  std::string MakeDir(const std::string& relative) const {
    std::string full = path_ + "/" + relative;
    // mkdir makes one level, so parents must be created first.
    EXPECT_EQ(mkdir(full.c_str(), 0755), 0) << full;
    return full;
  }
  std::string MakeFile(const std::string& relative, const std::string& content) const {
    std::string full = path_ + "/" + relative;
    FILE* f = std::fopen(full.c_str(), "wb");
    EXPECT_NE(f, nullptr) << full;
    if (f) {
      std::fwrite(content.data(), 1, content.size(), f);
      std::fclose(f);
    }
    return full;
  }
  static std::string Cwd() {
    char buf[PATH_MAX];
    return getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
  }

 private:
  std::string home_;
  std::string path_;
};

}  // namespace stylar

#include "app/LogFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace sp {
namespace {

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // One run of the window that writes these lines.
  void Run(const std::vector<std::string>& lines) {
    LogFile file;
    std::string error;
    ASSERT_TRUE(file.Open(folder_.string(), "9.8.7", error)) << error;
    for (const std::string& line : lines) file.Write(line);
  }

  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("sp-log-file-test-" + std::to_string(::getpid()));
};

// The last two runs are kept, each opening with the version, every line as written.
TEST_F(LogFileTest, KeepsTheLastTwoRunsWithTheVersionAtTheTop) {
  Run({"first run"});
  Run({"second run", "a fault"});
  Run({"third run"});
  const std::string now = Read(folder_ / LogFile::kName);
  const std::string before = Read(folder_ / LogFile::kPreviousName);
  EXPECT_EQ(now.rfind("strikepoint 9.8.7, started 20", 0), 0u) << now;
  EXPECT_NE(now.find(" UTC\nthird run\n"), std::string::npos) << now;
  EXPECT_NE(before.find(" UTC\nsecond run\na fault\n"), std::string::npos) << before;
  EXPECT_EQ(now.find("first run") + before.find("first run"), 2 * std::string::npos);
}

// A run that logs without end stops at the size limit with a line saying so.
TEST_F(LogFileTest, StopsAtItsSizeLimit) {
  Run(std::vector<std::string>(LogFile::kMaxBytes / 50, std::string(99, 'x')));
  const std::string text = Read(folder_ / LogFile::kName);
  EXPECT_LE(text.size(), LogFile::kMaxBytes);
  EXPECT_GT(text.size(), LogFile::kMaxBytes - 200);
  EXPECT_NE(text.find("(the log stops here: it reached its size limit)\n"), std::string::npos);
}

// A link or a pipe left under the log's name is neither followed nor waited on: this run's log
// is a plain file of its own.
TEST_F(LogFileTest, NeitherFollowsALinkNorWaitsOnAPipe) {
  const std::filesystem::path target = folder_ / "elsewhere.txt";
  std::ofstream(target) << "keep me";
  for (bool pipe : {false, true}) {
    std::filesystem::remove(folder_ / LogFile::kName);
    if (pipe)
      ASSERT_EQ(::mkfifo((folder_ / LogFile::kName).c_str(), 0600), 0);
    else
      std::filesystem::create_symlink(target, folder_ / LogFile::kName);
    Run({"this run"});
    EXPECT_TRUE(std::filesystem::is_regular_file(
        std::filesystem::symlink_status(folder_ / LogFile::kName)));
    EXPECT_NE(Read(folder_ / LogFile::kName).find("this run"), std::string::npos);
  }
  EXPECT_EQ(Read(target), "keep me");
}

}  // namespace
}  // namespace sp

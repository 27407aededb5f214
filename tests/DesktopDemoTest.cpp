// The demo as ./play runs it where there is no display: the program plays the shipped demo and
// leaves a picture of every step, and an index.html that shows them, in the folder it is given.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace sp {
namespace {

TEST(DesktopDemo, LeavesAPictureOfEveryStepAndAnIndexWithoutADisplay) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("strikepoint-demo-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  const std::string output = folder.string() + ".out";
  const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + SP_BINARY +
                              " --demo " + folder.string() + " >" + output + " 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream printedFile(output);
  std::ostringstream printed;
  printed << printedFile.rdbuf();
  std::filesystem::remove(output);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << printed.str();

  // One sentence per step, numbered; no log lines.
  EXPECT_NE(printed.str().find("1. The game starts"), std::string::npos) << printed.str();
  EXPECT_EQ(printed.str().find("log: "), std::string::npos) << printed.str();

  std::ifstream indexFile(folder / "index.html");
  std::ostringstream index;
  index << indexFile.rdbuf();
  const std::string html = index.str();
  int steps = 0;
  std::uintmax_t bytes = 0;
  const std::string tag = "<img src=\"";
  for (auto at = html.find(tag); at != std::string::npos; at = html.find(tag, at + 1)) {
    ++steps;
    const std::string name =
        html.substr(at + tag.size(), html.find('"', at + tag.size()) - at - tag.size());
    const std::string number = std::to_string(steps);
    EXPECT_EQ(name, "step-" + std::string(2 - std::min<std::size_t>(2, number.size()), '0') +
                        number + ".png")
        << "the pictures are out of order";
    // A PNG of the whole screen: its header names 1280 x 720.
    std::ifstream png(folder / name, std::ios::binary);
    std::string head(24, '\0');
    png.read(head.data(), 24);
    EXPECT_EQ(head.substr(1, 3), "PNG") << name;
    EXPECT_EQ(head.substr(16, 8), std::string("\0\0\x05\x00\0\0\x02\xd0", 8)) << name;
    bytes += std::filesystem::file_size(folder / name);
  }
  // Compressed: the pictures of all the steps together stay small enough to hand round.
  EXPECT_LT(bytes, 2u * 1024 * 1024);
  // Launch, consent, menu, shop, level select, the mission, the win and the way back.
  EXPECT_EQ(steps, 8) << html;
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace sp

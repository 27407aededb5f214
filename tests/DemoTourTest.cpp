// The step-by-step demo: every narration line of a script is a step, in order, with its
// picture; the index shows them in order with their sentences, and an earlier demo's pictures do
// not linger in the folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/DemoTour.h"
#include "app/ScenarioGame.h"

namespace sp {
namespace {

// What a camera was asked to do; kept by the test, since the tour owns (and ends) the camera.
struct CameraCalls {
  int watched = 0, snaps = 0;
};

// Writes the scene that is active as the "picture", and can be told to fail once.
class SceneNameCamera : public DemoCamera {
 public:
  explicit SceneNameCamera(CameraCalls& calls, int failAt = 0) : calls_(calls), failAt_(failAt) {}
  void Watch(ScenarioGame&) override { ++calls_.watched; }
  bool Snap(ScenarioGame& game, const std::string& path, std::string& error) override {
    if (++calls_.snaps == failAt_) {
      error = "the test's camera failed";
      return false;
    }
    std::ofstream(path) << game.GetRuntime().ActiveScene();
    return true;
  }

 private:
  CameraCalls& calls_;
  int failAt_;
};

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class DemoTourTest : public ::testing::Test {
 protected:
  DemoTourTest()
      : folder(std::filesystem::temp_directory_path() /
               ("strikepoint-demo-test-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(folder);
  }
  ~DemoTourTest() override { std::filesystem::remove_all(folder); }

  // Runs the script text as the demo; returns the exit code.
  int Play(const std::string& script, std::unique_ptr<DemoCamera> camera, std::string& printed) {
    const std::filesystem::path file = folder.string() + ".scenario";
    std::ofstream(file) << script;
    std::ostringstream out;
    DemoTour tour(folder.string(), std::move(camera));
    const int code = tour.Run(file.string(), false, out);
    std::filesystem::remove(file);
    printed = out.str();
    steps = tour.Steps();
    return code;
  }

  std::filesystem::path folder;
  std::vector<DemoTour::Step> steps;
};

const char* const kScript =
    "boot\n"
    "## The splash <types> the \"address\".\n"
    "wait 9\n"
    "  ## The menu & its panels.   \n"
    "# a plain comment is no step\n"
    "expect scene MainMenu\n";

TEST_F(DemoTourTest, TakesAPictureAtEveryNarrationLineAndIndexesThemInOrder) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "step-07.png") << "an earlier demo's";
  CameraCalls calls;
  std::string printed;
  EXPECT_EQ(Play(kScript, std::make_unique<SceneNameCamera>(calls), printed), 0) << printed;

  EXPECT_EQ(calls.watched, 1);
  EXPECT_EQ(calls.snaps, 2);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].sentence, "The splash <types> the \"address\".");
  EXPECT_EQ(steps[1].sentence, "The menu & its panels.");
  // Each picture is the game as it was at its line.
  EXPECT_EQ(Read(folder / steps[0].picture), "Splash");
  EXPECT_EQ(Read(folder / steps[1].picture), "MainMenu");
  EXPECT_FALSE(std::filesystem::exists(folder / "step-07.png"));

  // The sentences are printed, not the log.
  EXPECT_NE(printed.find("1. The splash <types> the \"address\".\n2. The menu & its panels.\n"),
            std::string::npos)
      << printed;
  EXPECT_EQ(printed.find("log:"), std::string::npos);

  const std::string html = Read(folder / "index.html");
  const auto first = html.find(
      "<img src=\"step-01.png\" alt=\"The splash &lt;types&gt; the "
      "&quot;address&quot;.\">");
  const auto second = html.find("<img src=\"step-02.png\"");
  ASSERT_NE(first, std::string::npos) << html;
  ASSERT_NE(second, std::string::npos) << html;
  EXPECT_LT(first, second);
  EXPECT_NE(html.find("2. The menu &amp; its panels."), std::string::npos);
}

TEST_F(DemoTourTest, AStepWithoutAPictureKeepsItsSentenceAndSaysWhy) {
  CameraCalls calls;
  std::string printed;
  EXPECT_EQ(Play(kScript, std::make_unique<SceneNameCamera>(calls, 1), printed), 0);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].picture, "");
  EXPECT_EQ(steps[1].picture, "step-02.png");
  const std::string html = Read(folder / "index.html");
  EXPECT_NE(html.find("No picture of step 1: the test's camera failed"), std::string::npos) << html;
  EXPECT_NE(html.find("1. The splash"), std::string::npos);
  EXPECT_NE(printed.find("No picture of step 1"), std::string::npos);
}

TEST_F(DemoTourTest, AFailedCheckFailsTheDemoAndNamesTheLine) {
  std::string printed;
  EXPECT_EQ(Play("boot\n## The splash.\nexpect scene MainMenu\n## After the failed check.\nbogus\n",
                 nullptr, printed),
            1);
  ASSERT_EQ(steps.size(), 2u);  // a failed check goes on; only a bad line stops the script
  EXPECT_NE(printed.find(":3: "), std::string::npos) << printed;
  EXPECT_NE(printed.find(":5: unknown command `bogus`"), std::string::npos) << printed;
  // Without a camera the index says there are no pictures.
  EXPECT_NE(Read(folder / "index.html").find("has no pictures"), std::string::npos);
}

}  // namespace
}  // namespace sp

#pragma once
// The demo that ./play shows where there is no display: a scenario script whose narration lines
// ("## SENTENCE") mark its steps. At each step it prints the sentence and, with a camera, saves a
// picture of the game as it is then into its folder; at the end it writes the folder's
// index.html, which shows the pictures in order, each with its sentence. The game's log lines
// are printed only when asked for (--echo-log).
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/DemoCamera.h"

namespace sp {

class DemoTour {
 public:
  struct Step {
    std::string sentence;
    std::string picture;  // the file name in the folder; empty when none was drawn
  };

  // `folder` empty: nothing is written. `camera` null: no pictures (a build without the
  // window), which the index says.
  DemoTour(std::string folder, std::unique_ptr<DemoCamera> camera)
      : folder_(std::move(folder)), camera_(std::move(camera)) {}

  // Plays the script file; returns the exit code (0 when it played to its end with every check
  // holding, 1 when a check failed, 2 when the script or the folder could not be used).
  int Run(const std::string& scriptPath, bool echoLog, std::ostream& out);

  const std::vector<Step>& Steps() const { return steps_; }
  // The page that shows the steps; `note` (may be empty) says why pictures are missing.
  static std::string Html(const std::vector<Step>& steps, const std::string& note);

 private:
  void TakeStep(ScenarioGame& game, const std::string& sentence, std::ostream& out);

  std::string folder_;
  std::unique_ptr<DemoCamera> camera_;
  std::vector<Step> steps_;
  std::string note_;  // why a picture is missing, from the first that failed
};

}  // namespace sp

#pragma once
// How the scenario runner starts each script's game.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Runtime.h"

namespace sp {

class ScenarioGame;

struct ScenarioOptions {
  // Print every log line as the game writes it ("log: LINE"), so a run shows what the game does.
  bool echoLog = false;
  // Read the content files (once per process) before the first script.
  bool loadContent = true;
  // The scripts' settings folder: empty for a fresh temporary folder per script; otherwise the
  // store reads the files there, as a launch of the desktop game on that folder would.
  std::string storeFolder;
  // Frames keep to the wall clock (a frame of 1/60 s takes 1/60 s) instead of running at once.
  bool realTime = false;
  // Print the store as loaded ("trace loaded KEY TYPE VALUE", then "trace ready"), every change
  // as it is made ("trace set TIME KEY TYPE VALUE", "trace delete TIME KEY") and every frame end
  // after the store's save ("trace frame TIME"), TIME in seconds of the game's real time, so that
  // a test that kills the program can tell what should have reached the disk.
  bool traceStore = false;
  // Keep each script's settings store in memory instead of the durable files in a temporary
  // folder (a simulation that measures the game rather than the disk, as the campaign benchmark
  // does).
  bool memoryStore = false;
  // Scenes and templates registered next to the game's own (tests use small scenes of their own).
  std::vector<std::pair<std::string, Runtime::SceneBuilder>> scenes;
  std::vector<std::pair<std::string, Runtime::TemplateBuilder>> templates;
  // Called with each script's game after its last line has run (or the script stopped), before
  // the game closes: the desktop's screenshots go on from there and draw it.
  std::function<void(ScenarioGame&)> atEnd;
  // Called with each script's game as soon as it is set up, before the script's first line (the
  // demo's pictures watch the simulated ads and the busy indicator from here).
  std::function<void(ScenarioGame&)> atStart;
  // Called at each narration line of a script, a comment that starts with "## " and says in one
  // sentence what the lines after it show, with the sentence and the game as it is then.
  std::function<void(ScenarioGame&, const std::string& sentence)> narrate;
};

}  // namespace sp

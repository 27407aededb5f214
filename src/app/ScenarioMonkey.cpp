// The monkey: `monkey INPUTS SEED` plays INPUTS random inputs across the game's scenes (taps on
// whatever buttons are shown, touches and drags anywhere, keys pressed and held, runs of frames,
// closing the ads that cover the screen, now and then a jump to another scene) and checks after
// every input and every frame that the game stays sane: no stock below 0, the level and the
// highest unlocked level within 1..30, the time scale within 0..1. The same seed plays the same
// inputs, so a failure names the command that replays it.
#include <cmath>
#include <cstdint>
#include <deque>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScenarioError.h"
#include "app/ScenarioLexer.h"
#include "app/ScenarioVerbs.h"
#include "platform/core/Component.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneCatalogue.h"
#include "platform/core/SceneObject.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"
#include "scenes/SurvivingServices.h"

namespace sp {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// The most inputs one line may ask for (about an hour of play under the sanitizers).
constexpr int kMostInputs = 1000000;
// The levels of the game.
constexpr int kLevels = 30;
// The log line of a monkey that played in every scene of the catalogue.
constexpr const char* kVisitedAll = "The monkey played in every scene.";

// The keys the monkey presses: letters, digits, the arrows, space and escape.
std::vector<int> MonkeyKeys() {
  std::vector<int> keys = {32, 27, 273, 274, 275, 276};
  for (int c = 'a'; c <= 'z'; ++c) keys.push_back(c);
  for (int c = '0'; c <= '9'; ++c) keys.push_back(c);
  return keys;
}

class Monkey {
 public:
  Monkey(ScenarioContext& ctx, std::uint32_t seed) : ctx_(ctx), seed_(seed), random_(seed) {}

  // Plays `inputs` inputs; fails the line at the first broken rule.
  void Play(int inputs) {
    for (input_ = 1; input_ <= inputs; ++input_) {
      if (!Step() || !Check()) return;
      visited_.insert(ctx_.GetRuntime().ActiveScene());
    }
    std::vector<std::string> missed;
    for (const std::string& scene : SceneCatalogue::SceneNames())
      if (!visited_.contains(scene)) missed.push_back(scene);
    std::string line = missed.empty() ? kVisitedAll : "The monkey did not visit:";
    for (const std::string& scene : missed) line += " " + scene;
    ctx_.GetLog().Write(line);
  }

 private:
  // A number in [0, n), from the raw engine so any standard library plays the same inputs.
  int Pick(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }

  void Note(std::string input) {
    recent_.push_back(std::move(input));
    if (recent_.size() > 12) recent_.pop_front();
  }

  // One input; false when a rule broke during the frames it ran.
  bool Step() {
    ScenarioGame& game = ctx_.Game();
    Runtime& runtime = ctx_.GetRuntime();
    if (game.ScreenCovered()) {
      // The finger is on the ad: close it, or watch it to the end, or let it run.
      static const char* const kOnTheAd[] = {"ads close", "ads close", "ads earn",
                                             "mediation finish true", "mediation finish false"};
      int choice = Pick(7);
      if (choice < 5) return Line(kOnTheAd[choice]);
      return Frames(1 + Pick(20));
    }
    int choice = Pick(100);
    if (choice < 35) {
      std::vector<Button*> buttons = TakingButtons();
      if (!buttons.empty()) {
        Button& button = *buttons[Pick(static_cast<int>(buttons.size()))];
        Note("tap " + button.Object().Name());
        game.Tap(button);
        return true;
      }
    }
    const HeadlessDevice& device = ctx_.Device();
    const float x = static_cast<float>(Pick(device.ScreenWidth()));
    const float y = static_cast<float>(Pick(device.ScreenHeight()));
    if (choice < 50) {
      Note("touch " + std::to_string(x) + " " + std::to_string(y));
      runtime.GetInput().Tap(x, y);
    } else if (choice < 60) {
      std::vector<SceneObject*> targets = ShownWithRect();
      if (targets.empty()) return Frames(1);
      SceneObject& target = *targets[Pick(static_cast<int>(targets.size()))];
      Note("drag " + target.Name() + " " + std::to_string(x) + " " + std::to_string(y));
      runtime.GetInput().Drag(target, x, y);
    } else if (choice < 70) {
      int key = keys_[Pick(static_cast<int>(keys_.size()))];
      Note("key " + std::to_string(key));
      runtime.GetInput().KeyPress(key);
    } else if (choice < 75) {
      if (held_) {
        Note("key-up " + std::to_string(*held_));
        runtime.GetInput().KeyUp(*held_);
        held_.reset();
      } else {
        held_ = keys_[Pick(static_cast<int>(keys_.size()))];
        Note("key-down " + std::to_string(*held_));
        runtime.GetInput().KeyDown(*held_);
      }
    } else if (choice < 98) {
      return Frames(1 + Pick(30));
    } else {
      std::vector<std::string> scenes = SceneCatalogue::SceneNames();
      const std::string& scene = scenes[Pick(static_cast<int>(scenes.size()))];
      Note("load " + scene);
      CreateSurvivingServices(runtime);
      runtime.LoadSceneNow(scene);
    }
    return true;
  }

  // Runs a scenario line as the script would; a line that does not apply now (no ad of that
  // kind showing) does nothing.
  bool Line(const std::string& text) {
    Note(text);
    std::vector<ScenarioToken> tokens = ScenarioLexer::Tokenize(text);
    const std::string verb = tokens.front().text;
    tokens.erase(tokens.begin());
    std::ostringstream ignored;
    int failures = 0;
    ScenarioContext line(ctx_.Game(), ScenarioArgs(verb, std::move(tokens)), ctx_.File(),
                         ctx_.Line(), ignored, failures);
    try {
      (*ScenarioVerbs::Find(verb))(line);
    } catch (const ScenarioError&) {
    }
    return true;
  }

  // Frames, with the rules checked after each; every scene shown at a frame's end counts as
  // played in.
  bool Frames(int n) {
    Note("frames " + std::to_string(n));
    for (int i = 0; i < n; ++i) {
      ctx_.Game().Frame(kFrameSeconds);
      visited_.insert(ctx_.GetRuntime().ActiveScene());
      if (!Check()) return false;
    }
    return true;
  }

  std::vector<Button*> TakingButtons() const {
    std::vector<Button*> found;
    for (Component* component : ctx_.GetRuntime().AllComponents())
      if (auto* button = dynamic_cast<Button*>(component);
          button && button->IsAlive() && button->CanClick())
        found.push_back(button);
    return found;
  }

  std::vector<SceneObject*> ShownWithRect() const {
    std::vector<SceneObject*> found;
    for (Component* component : ctx_.GetRuntime().AllComponents()) {
      SceneObject& object = component->Object();
      if (component->IsAlive() && object.rect && object.ActiveInHierarchy() &&
          (found.empty() || found.back() != &object))
        found.push_back(&object);
    }
    return found;
  }

  // The rules; false (with the line failed) when one is broken.
  bool Check() {
    const SettingsStore& store = ctx_.Store();
    for (const char* stock : {"score", "grenade", "GiveHealth"})
      if (store.HasKey(stock) && store.GetInt(stock) < 0)
        return Broken(std::string("the stock \"") + stock + "\" is " +
                      std::to_string(store.GetInt(stock)));
    for (const char* level : {"level", "levelUnlock"})
      if (store.HasKey(level) && (store.GetInt(level, 1) < 1 || store.GetInt(level, 1) > kLevels))
        return Broken(std::string("\"") + level + "\" is " + std::to_string(store.GetInt(level)) +
                      ", outside 1.." + std::to_string(kLevels));
    const float scale = ctx_.GetRuntime().Time().timeScale;
    if (!(scale >= 0 && scale <= 1))
      return Broken("the time scale is " + std::to_string(scale) + ", outside 0..1");
    return true;
  }

  bool Broken(const std::string& what) {
    std::string inputs;
    for (const std::string& input : recent_) inputs += "\n  " + input;
    ctx_.Fail("monkey with seed " + std::to_string(seed_) + ", input " + std::to_string(input_) +
              " in scene \"" + ctx_.GetRuntime().ActiveScene() + "\": " + what + " (`monkey " +
              std::to_string(input_) + " " + std::to_string(seed_) +
              "` plays up to here); the last inputs:" + inputs);
    return false;
  }

  ScenarioContext& ctx_;
  const std::uint32_t seed_;
  std::mt19937 random_;
  const std::vector<int> keys_ = MonkeyKeys();
  std::optional<int> held_;
  std::deque<std::string> recent_;
  std::set<std::string> visited_;
  int input_ = 0;
};

}  // namespace

SP_SCENARIO_VERB("monkey", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(2);
  const int inputs = ctx.Args().Int(0);
  const int seed = ctx.Args().Int(1);
  if (inputs < 0 || inputs > kMostInputs)
    ctx.Abort("`monkey` plays 0 to " + std::to_string(kMostInputs) + " inputs, got " +
              std::to_string(inputs));
  if (seed < 0) ctx.Abort("`monkey` needs a seed of 0 or more");
  Monkey(ctx, static_cast<std::uint32_t>(seed)).Play(inputs);
})

}  // namespace sp

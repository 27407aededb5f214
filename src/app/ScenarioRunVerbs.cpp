// The scenario commands that run the game: boot, load, relaunch, frames, wait, call, tap, drag,
// finger, touch, key, key-down, key-up, pointer, axis.
#include <cmath>

#include "app/ScenarioVerbs.h"
#include "frontend/Splash.h"
#include "platform/core/Component.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/ui/Button.h"
#include "scenes/SurvivingServices.h"

namespace sp {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// One line runs at most an hour of the game, so a slip of the keyboard does not hang the run.
constexpr int kMostFrames = 216000;
constexpr double kLongestWait = 3600;

float Coordinate(const ScenarioArgs& args, std::size_t i) {
  return static_cast<float>(args.Number(i));
}

}  // namespace

SP_SCENARIO_VERB("boot", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(0);
  ctx.GetRuntime().LoadSceneNow(Splash::kFirstScene);
})

SP_SCENARIO_VERB("load", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(1);
  CreateSurvivingServices(ctx.GetRuntime());
  ctx.GetRuntime().LoadSceneNow(ctx.Args().Text(0));
})

// `relaunch` ends the game as a closed app ends, `relaunch crash` as a killed one, and the game
// starts again on the same store folder, as `boot` starts it.
SP_SCENARIO_VERB("relaunch", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(0, 1);
  const bool crash = ctx.Args().Count() == 1 && ctx.Args().Choice(0, {"crash"}) == 0;
  ctx.Game().Relaunch(crash);
  ctx.Game().GetRuntime().LoadSceneNow(Splash::kFirstScene);
})

SP_SCENARIO_VERB("frames", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(1);
  int frames = ctx.Args().Int(0);
  if (frames < 0 || frames > kMostFrames)
    ctx.Abort("`frames` runs 0 to " + std::to_string(kMostFrames) +
              " frames (an hour) at a time, got " + std::to_string(frames));
  for (int i = 0; i < frames; ++i) ctx.Game().Frame(kFrameSeconds);
})

// Frames of 1/60 s until S seconds of real time have passed (2 s are exactly 120 frames).
SP_SCENARIO_VERB("wait", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(1);
  double seconds = ctx.Args().Number(0);
  if (!(seconds >= 0 && seconds <= kLongestWait))
    ctx.Abort("`wait` waits 0 to 3600 seconds (an hour) at a time, got " + ctx.Args().At(0).text);
  long frames = static_cast<long>(std::ceil(seconds / kFrameSeconds - 1e-6));
  for (long i = 0; i < frames; ++i) ctx.Game().Frame(kFrameSeconds);
})

// `call CLASS[#N].OPERATION ARG...`: one written value per parameter of the operation, in order;
// a vector parameter takes three numbers.
SP_SCENARIO_VERB("call", [](ScenarioContext& ctx) {
  const ScenarioArgs& args = ctx.Args();
  ScenarioAddress address = ScenarioAddress::Parse(args.Text(0));
  if (address.field.empty() || address.element || !address.children.empty() ||
      !address.property.empty())
    ctx.Abort("`call` needs CLASS[#N].OPERATION, got " + address.text);
  Component& component = ctx.PickComponent(address.className, address.number);
  const ClassInfo& info = component.GetClass();
  const OperationInfo* operation = info.FindOperation(address.field);
  if (!operation) ctx.Abort(info.name + " has no bound operation " + address.field);
  const std::string name = info.name + "." + operation->name;
  const std::vector<ParameterInfo>& parameters = operation->parameters;
  if (parameters.empty() && args.Count() > 1) ctx.Abort(name + " takes no argument");

  std::string wanted;
  for (const ParameterInfo& parameter : parameters)
    wanted +=
        (wanted.empty() ? "" : ", ") + ScenarioValue::KindName(parameter.kind, parameter.enumInfo);
  auto wrongCount = [&] {
    const std::size_t written = args.Count() - 1;
    ctx.Abort(
        name + " takes " + wanted +
        (parameters.size() > 1 ? " (" + std::to_string(parameters.size()) + " arguments)" : "") +
        (written > 0 ? ", got " + std::to_string(written) + " words" : ""));
  };
  std::vector<Value> arguments;
  std::size_t next = 1;
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const std::size_t words = parameters[i].kind == ValueKind::Vec3 ? 3 : 1;
    if (next + words > args.Count()) wrongCount();
    std::vector<ScenarioToken> tokens(args.Tokens().begin() + static_cast<long>(next),
                                      args.Tokens().begin() + static_cast<long>(next + words));
    next += words;
    ScenarioValue written = ScenarioValue::Parse(tokens, 0);
    std::optional<Value> converted = written.ToValue(parameters[i].kind, parameters[i].enumInfo);
    if (!converted)
      ctx.Abort(name + " takes " +
                ScenarioValue::KindName(parameters[i].kind, parameters[i].enumInfo) +
                (parameters.size() > 1 ? " as argument " + std::to_string(i + 1) : "") + ", got " +
                written.ToString());
    arguments.push_back(std::move(*converted));
  }
  if (next < args.Count()) wrongCount();
  operation->invoke(component, arguments);
})

// A finger on a button: its click bindings run now when it takes taps, and the touch at its
// centre begins in the next frame and ends in the frame after. While a full-screen ad covers the
// screen the finger lands on the ad: the game sees neither. The same holds for touches, fingers
// put down and drags.
SP_SCENARIO_VERB("tap", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(1);
  ScenarioTarget target = ctx.Resolve(ctx.Args().Text(0));
  if (target.kind == ScenarioTarget::Kind::Value) ctx.Abort(target.address + " is a value");
  SceneObject& object = *target.object;
  auto* button = dynamic_cast<Button*>(target.component);
  if (!button) button = object.GetComponent<Button>();
  if (!button) ctx.Abort(target.address + " (" + object.Name() + ") has no button");
  if (ctx.Game().ScreenCovered()) return;  // the finger lands on the ad
  ctx.Game().Tap(*button);
})

SP_SCENARIO_VERB("drag", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(3);
  SceneObject& object = ctx.ResolveObject(ctx.Args().Text(0));
  if (ctx.Game().ScreenCovered()) return;
  ctx.GetRuntime().GetInput().Drag(object, Coordinate(ctx.Args(), 1), Coordinate(ctx.Args(), 2));
})

SP_SCENARIO_VERB("finger", [](ScenarioContext& ctx) {
  const ScenarioArgs& args = ctx.Args();
  Input& input = ctx.GetRuntime().GetInput();
  if (args.Choice(0, {"down", "up"}) == 0) {
    args.ExpectCount(4);
    if (ctx.Game().ScreenCovered()) return;
    input.FingerDown(args.Int(1), Coordinate(args, 2), Coordinate(args, 3));
  } else {
    args.ExpectCount(2);
    input.FingerUp(args.Int(1));
  }
})

SP_SCENARIO_VERB("touch", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(2);
  if (ctx.Game().ScreenCovered()) return;
  ctx.GetRuntime().GetInput().Tap(Coordinate(ctx.Args(), 0), Coordinate(ctx.Args(), 1));
})

SP_SCENARIO_VERB("key", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(1);
  ctx.GetRuntime().GetInput().KeyPress(ctx.Args().Int(0));
})

SP_SCENARIO_VERB("key-down", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(1);
  ctx.GetRuntime().GetInput().KeyDown(ctx.Args().Int(0));
})

SP_SCENARIO_VERB("key-up", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(1);
  ctx.GetRuntime().GetInput().KeyUp(ctx.Args().Int(0));
})

SP_SCENARIO_VERB("pointer", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(2);
  ctx.GetRuntime().GetInput().SetPointer(Coordinate(ctx.Args(), 0), Coordinate(ctx.Args(), 1));
})

SP_SCENARIO_VERB("axis", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(2);
  ctx.GetRuntime().GetInput().SetAxis(ctx.Args().Text(0), Coordinate(ctx.Args(), 1));
})

}  // namespace sp

// The scenario commands that run the game: boot, load, frames, wait, call, tap, drag, finger,
// touch, key, key-down, key-up, pointer, axis.
#include <cmath>

#include "app/ScenarioVerbs.h"
#include "frontend/Splash.h"
#include "platform/core/Component.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"
#include "scenes/SurvivingServices.h"

namespace sp {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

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

SP_SCENARIO_VERB("frames", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(1);
  int frames = ctx.Args().Int(0);
  if (frames < 0) ctx.Abort("`frames` needs a count of 0 or more, got " + std::to_string(frames));
  for (int i = 0; i < frames; ++i) ctx.Game().Frame(kFrameSeconds);
})

// Frames of 1/60 s until S seconds of real time have passed (2 s are exactly 120 frames).
SP_SCENARIO_VERB("wait", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(1);
  double seconds = ctx.Args().Number(0);
  if (seconds < 0) ctx.Abort("`wait` needs 0 seconds or more, got " + ctx.Args().At(0).text);
  long frames = static_cast<long>(std::ceil(seconds / kFrameSeconds - 1e-6));
  for (long i = 0; i < frames; ++i) ctx.Game().Frame(kFrameSeconds);
})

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
  Value argument;
  if (operation->argument == ValueKind::None) {
    if (args.Count() > 1) ctx.Abort(info.name + "." + operation->name + " takes no argument");
  } else {
    std::string wanted = ScenarioValue::KindName(operation->argument, operation->enumInfo);
    if (args.Count() < 2) ctx.Abort(info.name + "." + operation->name + " takes " + wanted);
    ScenarioValue written = args.ValueFrom(1);
    auto converted = written.ToValue(operation->argument, operation->enumInfo);
    if (!converted)
      ctx.Abort(info.name + "." + operation->name + " takes " + wanted + ", got " +
                written.ToString());
    argument = *converted;
  }
  operation->invoke(component, argument);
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
  if (object.ActiveInHierarchy() && button->Enabled() && button->interactable) button->Click();
  if (object.rect) {
    const HeadlessDevice& device = ctx.Device();
    float x = object.rect->CenterX() * device.ScreenWidth() / UiRect::kReferenceWidth;
    float y = (UiRect::kReferenceHeight - object.rect->CenterY()) * device.ScreenHeight() /
              UiRect::kReferenceHeight;
    ctx.GetRuntime().GetInput().Tap(x, y);
  }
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

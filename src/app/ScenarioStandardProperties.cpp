// The runner's properties of `expect ADDRESS:PROPERTY VALUE`: shown, active, exists, text,
// enabled, interactable, position, localPosition, localScale, rotation, sprite, sortingOrder,
// farClip, playing, param.NAME, drag, mesh, pose.
#include "app/ScenarioProperties.h"
#include "platform/media/Animation.h"
#include "platform/media/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sp {
namespace {

// Object and Component targets both carry an object, so a component's address can use the object's
// properties too. A Value target has a null object and must be stopped before the dereference.
SceneObject& ObjectOf(ScenarioContext& ctx, const ScenarioTarget& target) {
  if (target.kind == ScenarioTarget::Kind::Value)
    ctx.Abort(target.address + " is a value, not an object");
  return *target.object;
}

template <class T>
T& Need(ScenarioContext& ctx, const ScenarioTarget& target, const char* what) {
  // Called for its check alone: a Value target aborts here, before the message below could read
  // the name of a null object.
  ObjectOf(ctx, target);
  T* t = ScenarioProperties::ComponentOf<T>(target);
  if (!t) ctx.Abort(target.address + " (" + target.object->Name() + ") has no " + what);
  return *t;
}

}  // namespace

// Reads the state within the hierarchy, whereas `active` reads the object's own switch, so the two
// can differ.
SP_SCENARIO_PROPERTY("shown", [](ScenarioContext& ctx, const ScenarioTarget& target) {
  return ScenarioReading(ObjectOf(ctx, target).ActiveInHierarchy());
})

SP_SCENARIO_PROPERTY("active", [](ScenarioContext& ctx, const ScenarioTarget& target) {
  return ScenarioReading(ObjectOf(ctx, target).ActiveSelf());
})

SP_SCENARIO_PROPERTY("exists", [](ScenarioContext& ctx, const ScenarioTarget& target) {
  SceneObject& object = ObjectOf(ctx, target);
  // An object whose destruction is requested already reads as gone, even while it is still alive.
  // For an address that leads to nothing, CheckAddress answers false without calling this.
  return ScenarioReading(object.IsAlive() && !object.IsDestroyRequested());
})

SP_SCENARIO_PROPERTY("text", [](ScenarioContext& ctx, const ScenarioTarget& target) {
  // The reading is a string, so the script has to quote the expected text; a bare number or word
  // does not match it.
  return ScenarioReading(Need<Text>(ctx, target, "text").text);
})

// A component's own switch; for an object, its button's.
SP_SCENARIO_PROPERTY("enabled", [](ScenarioContext& ctx, const ScenarioTarget& target) {
  SceneObject& object = ObjectOf(ctx, target);
  // The order of these cases decides whose switch is read. An address ending at a component reads
  // that component. Otherwise a button on the object wins, even if the address named another
  // component, and origin is used only when there is no button.
  if (target.kind == ScenarioTarget::Kind::Component)
    return ScenarioReading(target.component->Enabled());
  if (Button* button = object.GetComponent<Button>()) return ScenarioReading(button->Enabled());
  if (target.origin) return ScenarioReading(target.origin->Enabled());
  ctx.Abort(target.address + " (" + object.Name() + ") has no button");
})

SP_SCENARIO_PROPERTY("interactable", [](ScenarioContext& ctx, const ScenarioTarget& target) {
  return ScenarioReading(Need<Button>(ctx, target, "button").interactable);
})

SP_SCENARIO_PROPERTY("position", [](ScenarioContext& ctx, const ScenarioTarget& target) {
  // Takes three numbers, compared axis by axis within kTolerance.
  return ScenarioReading(ObjectOf(ctx, target).Position());
})

SP_SCENARIO_PROPERTY("localPosition", [](ScenarioContext& ctx, const ScenarioTarget& target) {
  return ScenarioReading(ObjectOf(ctx, target).LocalPosition());
})

SP_SCENARIO_PROPERTY("localScale", [](ScenarioContext& ctx, const ScenarioTarget& target) {
  return ScenarioReading(ObjectOf(ctx, target).LocalScale());
})

SP_SCENARIO_PROPERTY("rotation", [](ScenarioContext& ctx, const ScenarioTarget& target) {
  ScenarioReading reading(ObjectOf(ctx, target).EulerAngles());
  // Makes Matches ignore whole turns: an expected 350 accepts a reading of -10, since they differ
  // by 360.
  reading.angles = true;
  return reading;
})

SP_SCENARIO_PROPERTY("sprite", [](ScenarioContext& ctx, const ScenarioTarget& target) {
  return ScenarioReading(Need<Image>(ctx, target, "image").sprite.name);
})

SP_SCENARIO_PROPERTY("sortingOrder", [](ScenarioContext& ctx, const ScenarioTarget& target) {
  return ScenarioReading(Need<Canvas>(ctx, target, "canvas").sortingOrder);
})

SP_SCENARIO_PROPERTY("farClip", [](ScenarioContext& ctx, const ScenarioTarget& target) {
  // The reading is a float, yet a whole number such as `300` may be expected, because Matches
  // compares it within kTolerance.
  return ScenarioReading(Need<Camera>(ctx, target, "camera").farClipPlane);
})

SP_SCENARIO_PROPERTY("playing", [](ScenarioContext& ctx, const ScenarioTarget& target) {
  return ScenarioReading(Need<Animation>(ctx, target, "animation player").Playing());
})

SP_SCENARIO_PROPERTY("param", [](ScenarioContext& ctx, const ScenarioTarget& target) {
  // Tested before the object is examined, so a forgotten name gets this message even when the
  // object has no animation controller.
  if (ctx.Detail().empty()) ctx.Abort("the property param needs a name: param.NAME");
  return ScenarioReading(Need<Animator>(ctx, target, "animation controller").GetBool(ctx.Detail()));
})

// The linear drag of the object's rigid body, or -1 when it has none.
SP_SCENARIO_PROPERTY("drag", [](ScenarioContext& ctx, const ScenarioTarget& target) {
  // Uses GetComponent rather than Need, so a missing body yields a reading that can be compared
  // instead of ending the script.
  const Rigidbody* body = ObjectOf(ctx, target).GetComponent<Rigidbody>();
  return ScenarioReading(body ? body->drag : -1.0f);
})

// What the object's mesh renderer draws, and the clip its model is in ("" for the rest pose).
SP_SCENARIO_PROPERTY("mesh", [](ScenarioContext& ctx, const ScenarioTarget& target) {
  return ScenarioReading(Need<MeshRenderer>(ctx, target, "mesh renderer").mesh);
})

SP_SCENARIO_PROPERTY("pose", [](ScenarioContext& ctx, const ScenarioTarget& target) {
  // Shares its lookup with `mesh`, so an object without a mesh renderer aborts instead of giving
  // an empty pose.
  return ScenarioReading(Need<MeshRenderer>(ctx, target, "mesh renderer").pose);
})

}  // namespace sp

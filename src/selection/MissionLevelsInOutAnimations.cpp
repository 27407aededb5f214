/*
 * Drives two sliding sub-panels through one shared pair of routines. A tap advances that panel's
 * tap count, which selects `Open` or `Close`; `First` and `Second` tell these which fields belong
 * to the panel and which to its counterpart. `Update` separately slides panel 1 in when the
 * missions panel appears. `Start` must have run first, because it looks up the animators that the
 * taps require.
 */
#include "selection/MissionLevelsInOutAnimations.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {
namespace {

void SetShown(const Handle<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetOpen(const Handle<Animator>& animator, bool open) {
  if (animator) animator->SetBool(MissionLevelsInOutAnimations::kIsOpen, open);
}

}  // namespace

void MissionLevelsInOutAnimations::Start() {
  instance = this;
  anim = Challenge ? Challenge->GetComponent<Animator>() : nullptr;
  anim1 = Challenge1 ? Challenge1->GetComponent<Animator>() : nullptr;
}

void MissionLevelsInOutAnimations::Update() {
  // If the panel appears on frame 10, `num` is 0 there and raises `MissionPan`; on frame 11 it is
  // already 1 and nothing happens. Hiding the panel puts it back to 0, which arms the next
  // appearance.
  if (MissionPanel && MissionPanel->ActiveInHierarchy()) {
    if (num == 0) MissionPan = true;
    ++num;
  } else {
    num = 0;
  }
  if (!MissionPan) return;
  MissionPan = false;
  SetOpen(anim, true);
  SetShown(ChallengePanel, true);
  SetShown(ChallengePanel1, false);
}

// `Side` holds references to this component's fields, so `Open` and `Close` change the component
// itself even though they take a const `Side`. It is meant for immediate use and must not outlive
// the component.
MissionLevelsInOutAnimations::Side MissionLevelsInOutAnimations::First() {
  return {.panel = ChallengePanel,
          .animator = anim,
          .open = isOpen,
          .tap = newvalue,
          .otherPanel = ChallengePanel1,
          .otherAnimator = anim1,
          .otherOpen = isOpen1,
          .otherTap = newvalue1,
          .openLine = "Panel1 Open",
          .closeLine = "Panel1 Close"};
}

MissionLevelsInOutAnimations::Side MissionLevelsInOutAnimations::Second() {
  return {.panel = ChallengePanel1,
          .animator = anim1,
          .open = isOpen1,
          .tap = newvalue1,
          .otherPanel = ChallengePanel,
          .otherAnimator = anim,
          .otherOpen = isOpen,
          .otherTap = newvalue,
          .openLine = "Panel2 Open",
          .closeLine = "Panel2 close"};
}

void MissionLevelsInOutAnimations::Open(const Side& side) {
  // The counterpart is hidden below, so its next tap has to open it. This panel's own count was
  // already advanced by the tap.
  side.otherTap = 0;
  GetRuntime().GetLog().Write(side.openLine);
  SetShown(side.panel, true);
  SetShown(side.otherPanel, false);
  side.open = true;
  side.otherOpen = false;
  SetOpen(side.animator, true);
  SetOpen(side.otherAnimator, side.otherOpen);
}

void MissionLevelsInOutAnimations::Close(const Side& side) {
  // Resets the count after the tap has advanced it, so the next tap opens again.
  side.tap = 0;
  side.open = false;
  SetShown(PlayeButton, false);
  SetOpen(side.animator, side.open);
  SetOpen(side.otherAnimator, side.otherOpen);
  GetRuntime().GetLog().Write(side.closeLine);
  // The object stays active for now, as hiding it at once would cut off the slide-out. The routine
  // takes its own copy of the handle, since `side` is gone by the time it resumes.
  StartRoutine(HideLater(side.panel));
}

void MissionLevelsInOutAnimations::ChallengePan() {
  if (!ChallengePanel || !anim) return;
  GetRuntime().GetLog().Write("Animator Run");
  const int tap = newvalue;
  // Stored before the branch because `Close` sets it to 0; storing it afterwards would leave 2.
  // From 0, one tap gives 1 and opens, and the next gives 2, closes and returns to 0.
  newvalue = tap + 1;
  // Any other count changes nothing more, until a close puts it back to 0.
  if (tap == 0)
    Open(First());
  else if (tap == 1)
    ClosePanel1();
}

void MissionLevelsInOutAnimations::ClosePanel1() {
  Close(First());
}

// The count is raised before it is compared, so 1 opens and 2 closes. A tap without a panel or
// animator returns before counting.
void MissionLevelsInOutAnimations::ChallengePan1() {
  if (!ChallengePanel1 || !anim1) return;
  Log& log = GetRuntime().GetLog();
  log.Write("Animator Run");
  ++newvalue1;
  log.Write(std::to_string(newvalue1));
  if (newvalue1 == 2)
    ClosePanel2();
  else if (newvalue1 == 1)
    Open(Second());
}

void MissionLevelsInOutAnimations::ClosePanel2() {
  Close(Second());
}

Routine MissionLevelsInOutAnimations::HideLater(Handle<SceneObject> panel) {
  co_await Seconds(kCloseSeconds);
  // `SetShown` tests the handle again, after the wait.
  SetShown(panel, false);
}

SP_DESCRIBE(MissionLevelsInOutAnimations, c) {
  using M = MissionLevelsInOutAnimations;
  c.Field("Challenge", &M::Challenge);
  c.Field("ChallengePanel", &M::ChallengePanel);
  c.Field("Challenge1", &M::Challenge1);
  c.Field("ChallengePanel1", &M::ChallengePanel1);
  c.Field("anim", &M::anim);
  c.Field("anim1", &M::anim1);
  c.Field("isOpen", &M::isOpen);
  c.Field("isOpen1", &M::isOpen1);
  c.Field("newvalue", &M::newvalue);
  c.Field("newvalue1", &M::newvalue1);
  c.Field("PlayeButton", &M::PlayeButton);
  c.Field("MissionPanel", &M::MissionPanel);
  c.Field("MissionPan", &M::MissionPan);
  c.Field("num", &M::num);
  c.Static("instance", &M::instance);
  c.Operation("ChallengePan", &M::ChallengePan);
  c.Operation("ChallengePan1", &M::ChallengePan1);
  c.Operation("ClosePanel1", &M::ClosePanel1);
  c.Operation("ClosePanel2", &M::ClosePanel2);
}

}  // namespace sp

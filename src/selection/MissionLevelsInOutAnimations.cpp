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

void MissionLevelsInOutAnimations::ChallengePan() {
  if (!ChallengePanel || !anim) return;
  Log& log = GetRuntime().GetLog();
  log.Write("Animator Run");
  const int tap = newvalue;
  newvalue = tap + 1;
  if (tap == 0) {
    newvalue1 = 0;
    log.Write("Panel1 Open");
    SetShown(ChallengePanel, true);
    SetShown(ChallengePanel1, false);
    isOpen = true;
    isOpen1 = false;
    SetOpen(anim, true);
    SetOpen(anim1, isOpen1);
  } else if (tap == 1) {
    ClosePanel1();
  }
}

void MissionLevelsInOutAnimations::ClosePanel1() {
  newvalue = 0;
  isOpen = false;
  SetShown(PlayeButton, false);
  SetOpen(anim, isOpen);
  SetOpen(anim1, isOpen1);
  GetRuntime().GetLog().Write("Panel1 Close");
  StartRoutine(HideLater(ChallengePanel));
}

void MissionLevelsInOutAnimations::ChallengePan1() {
  if (!ChallengePanel1 || !anim1) return;
  Log& log = GetRuntime().GetLog();
  log.Write("Animator Run");
  ++newvalue1;
  log.Write(std::to_string(newvalue1));
  if (newvalue1 == 2) {
    ClosePanel2();
  } else if (newvalue1 == 1) {
    newvalue = 0;
    log.Write("Panel2 Open");
    SetShown(ChallengePanel1, true);
    SetShown(ChallengePanel, false);
    isOpen = false;
    isOpen1 = true;
    SetOpen(anim1, true);
    SetOpen(anim, isOpen);
  }
}

void MissionLevelsInOutAnimations::ClosePanel2() {
  newvalue1 = 0;
  isOpen1 = false;
  SetShown(PlayeButton, false);
  SetOpen(anim1, isOpen1);
  SetOpen(anim, isOpen);
  GetRuntime().GetLog().Write("Panel2 close");
  StartRoutine(HideLater(ChallengePanel1));
}

Routine MissionLevelsInOutAnimations::HideLater(Handle<SceneObject> panel) {
  co_await Seconds(kCloseSeconds);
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

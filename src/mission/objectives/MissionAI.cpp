#include "mission/objectives/MissionAI.h"

#include <functional>
#include <string>

#include "mission/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {
namespace {

void SetShown(const Handle<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Every shown object of a hierarchy, the root included.
void ForEachShown(SceneObject& root, const std::function<void(SceneObject&)>& visit) {
  if (!root.ActiveInHierarchy()) return;
  visit(root);
  for (SceneObject* child : root.Children()) ForEachShown(*child, visit);
}

}  // namespace

void MissionAI::Start() {
  switch (mission) {
    case Mission::Mission1:
      break;
    case Mission::Mission2:
      SetShown(btnWeapon, false);
      StartCountdown(kCarSeconds);
      Invoke(
          [this] {
            GetRuntime().GetLog().Write("car special assigning");
            if (carSpecialCollider) carSpecialCollider->Object().SendMessage("Action");
          },
          kCarDelay);
      break;
    case Mission::Mission3:
      enemiesToKill = ShownSoldiers();
      SetShown(moveJoystick, false);
      break;
    case Mission::Mission4:
      StartCountdown(kTimedSeconds);
      break;
    case Mission::Mission5:
      SetShown(btnWeapon, false);
      break;
    case Mission::Mission6:
      enemiesToKill = ShownSoldiers();
      break;
  }
}

void MissionAI::MissionDone() {
  switch (mission) {
    case Mission::Mission1:
    case Mission::Mission4:
      Complete();
      break;
    case Mission::Mission2:
      Complete();
      GetRuntime().GetLog().Write("Mission DOne");
      break;
    case Mission::Mission3:
    case Mission::Mission6:
      enemiesToKill -= 1;
      if (enemiesToKill <= 0) {
        Complete();
        GetRuntime().GetLog().Write("Mission DOne");
      }
      break;
    case Mission::Mission5:
      StartRoutine(BombSequence());
      break;
  }
}

int MissionAI::ShownSoldiers() const {
  return static_cast<int>(GetRuntime().FindAllWithTag(kSoldierTag).size());
}

void MissionAI::StartCountdown(int seconds) {
  if (txtTimer)
    if (SceneObject* display = txtTimer->Object().Parent()) display->SetActive(true);
  timer = seconds;
  // Until the first tick the display shows where the count starts.
  if (txtTimer) txtTimer->text = std::to_string(timer);
  ScheduleTick(GetRuntime().Time().time + kFirstTick);
}

void MissionAI::ScheduleTick(double due) {
  // Booked against the clock rather than the moment the last tick ran, so the ticks keep to
  // whole seconds whatever the frame rate.
  Invoke(
      [this, due] {
        Tick();
        ScheduleTick(due + 1);
      },
      due - GetRuntime().Time().time);
}

void MissionAI::Tick() {
  timer -= 1;
  if (txtTimer) txtTimer->text = std::to_string(timer);
  // Below zero every tick fails the mission again; the flow controller counts only the first.
  if (timer <= 0) Fail();
}

Routine MissionAI::BombSequence() {
  if (once) co_return;
  once = true;
  Runtime& runtime = GetRuntime();
  if (SceneObject* shown = runtime.Find(kBombShown)) shown->SetActive(false);
  Handle<SceneObject> place = runtime.Find(kBombPlace);
  if (!place) {
    runtime.GetLog().Write(std::string("MissionAI: the level has no ") + kBombPlace +
                           "; the bomb cannot be placed");
    co_return;
  }
  const Vec3 at = place->Position();
  const Vec3 turned = place->EulerAngles();
  if (SceneObject* bomb = runtime.Instantiate(timeBomb, at, turned)) bomb->SetLocalScale({1, 1, 1});

  co_await Seconds(kBombFuse);
  // The bomb is a template, not an object of the level: nothing of the scene goes with it, and
  // the planted copy stays where it lies.
  runtime.Instantiate(explosion, at, turned);
  if (explosionObjects)
    ForEachShown(*explosionObjects, [](SceneObject& piece) {
      Rigidbody* body = piece.GetComponent<Rigidbody>();
      if (!body) body = &piece.AddComponent<Rigidbody>();
      body->drag = 1;
    });

  co_await Seconds(kBlastToCheck);
  SceneObject* player = runtime.FindWithTag("Player");
  if (!player) {
    runtime.GetLog().Write("MissionAI: no player to measure the blast against");
    co_return;
  }
  if (Vec3::Distance(player->Position(), place ? place->Position() : at) < kSafeDistance) {
    SetShown(pnBlood, true);
    Fail();
  } else {
    Complete();
  }
}

GameManager* MissionAI::Flow() const {
  GameManager* flow = GetRuntime().FindObjectOfType<GameManager>();
  if (!flow) GetRuntime().GetLog().Write("MissionAI: the scene has no GameManager");
  return flow;
}

void MissionAI::Complete() {
  if (GameManager* flow = Flow()) flow->LevelComplete();
}

void MissionAI::Fail() {
  if (GameManager* flow = Flow()) flow->GameOver();
}

SP_DESCRIBE(MissionAI, c) {
  c.Field("mission", &MissionAI::mission);
  c.Field("enemiesToKill", &MissionAI::enemiesToKill);
  c.Field("btnWeapon", &MissionAI::btnWeapon);
  c.Field("carSpecialCollider", &MissionAI::carSpecialCollider);
  c.Field("txtTimer", &MissionAI::txtTimer);
  c.Field("timer", &MissionAI::timer);
  c.Field("moveJoystick", &MissionAI::moveJoystick);
  c.Field("timeBomb", &MissionAI::timeBomb);
  c.Field("explosion", &MissionAI::explosion);
  c.Field("explosionObjects", &MissionAI::explosionObjects);
  c.Field("pnBlood", &MissionAI::pnBlood);
  c.Field("once", &MissionAI::once);
  c.Operation("MissionDone", &MissionAI::MissionDone);
}

}  // namespace sp

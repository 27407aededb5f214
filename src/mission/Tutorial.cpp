#include "mission/Tutorial.h"

#include <string>

#include "mission/objectives/MissionAI.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"
#include "profile/Preferences.h"

namespace sp {

void Tutorial::Start() {
  count = 0;
  Show(0, true);
}

// A negative number turns into a huge index in the cast, so the one bounds check covers both ends.
// A bad number or an unset handle is logged and the chain goes on.
void Tutorial::Show(int message, bool shown) {
  const auto index = static_cast<std::size_t>(message);
  if (index < tutorials.size() && tutorials[index]) {
    tutorials[index]->SetActive(shown);
  } else {
    GetRuntime().GetLog().Write("Tutorial: there is no message " + std::to_string(message));
  }
}

// Ignores a call on another level or out of turn: with `count` at 3, only Step(3) acts.
void Tutorial::Step(int k) {
  if (Preferences::Instance(GetRuntime().Store()).Level() != kLevel || count != k) return;
  Show(k, false);
  // Moved on before the wait, so a repeat of the same action during the delay is refused.
  count = k + 1;
  StartRoutine(NextMessage(kNextMessageDelay));
}

Routine Tutorial::NextMessage(double seconds) {
  co_await Seconds(seconds);
  // `count` is read after the wait, not passed in. Step(8) leaves it at 9, which equals kSteps and
  // ends the chain.
  if (count == kSteps) {
    if (MissionAI* objective = GetRuntime().FindObjectOfType<MissionAI>())
      objective->MissionDone();
    else
      GetRuntime().GetLog().Write("Tutorial: the level has no MissionAI to tell it is done");
  } else {
    Show(count, true);
  }
}

void Tutorial::CharacterMove() {
  GetRuntime().GetLog().Write("First Click" +
                              std::to_string(Preferences::Instance(GetRuntime().Store()).Level()));
  Step(0);
}
void Tutorial::CharacterRotate() {
  Step(1);
}
void Tutorial::PickUpCar() {
  Step(2);
}
void Tutorial::GunAimSet() {
  Step(3);
}
void Tutorial::ShootFire() {
  Step(4);
}
void Tutorial::PlayerHealth() {
  Step(5);
}
void Tutorial::MissionHelp() {
  Step(6);
}
void Tutorial::MissionKey() {
  Step(7);
}
void Tutorial::Radar() {
  Step(8);
}

SP_DESCRIBE(Tutorial, c) {
  c.Field("tutorials", &Tutorial::tutorials);
  c.Field("count", &Tutorial::count);
  c.Operation("CharacterMove", &Tutorial::CharacterMove);
  c.Operation("CharacterRotate", &Tutorial::CharacterRotate);
  c.Operation("PickUpCar", &Tutorial::PickUpCar);
  c.Operation("GunAimSet", &Tutorial::GunAimSet);
  c.Operation("ShootFire", &Tutorial::ShootFire);
  c.Operation("PlayerHealth", &Tutorial::PlayerHealth);
  c.Operation("MissionHelp", &Tutorial::MissionHelp);
  c.Operation("MissionKey", &Tutorial::MissionKey);
  c.Operation("Radar", &Tutorial::Radar);
}

}  // namespace sp

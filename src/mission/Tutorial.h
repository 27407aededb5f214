#pragma once
// The level-1 tutorial: nine messages shown one at a time, each taken away when the player does
// what it asks (the HUD controls and the kit's events call the step operations, in chain order).
// A second after the ninth step it sends the level's objective controller its completion signal.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace sp {

class Tutorial : public Component {
  SP_COMPONENT(Tutorial)
 public:
  std::vector<Handle<SceneObject>> tutorials;  // the nine messages, in order
  int count = 0;                               // the message shown now; 9 when all are done

  static constexpr int kSteps = 9;
  // The tutorial only advances on this level.
  static constexpr int kLevel = 1;
  static constexpr double kNextMessageDelay = 1;

  void Start() override;

  void CharacterMove();
  void CharacterRotate();
  void PickUpCar();
  void GunAimSet();
  void ShootFire();
  void PlayerHealth();
  void MissionHelp();
  void MissionKey();
  void Radar();

 private:
  void Step(int k);
  void Show(int message, bool shown);
  Routine NextMessage(double seconds);
};

}  // namespace sp

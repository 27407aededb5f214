#pragma once
// The objective controller of one level: its mission type decides what the HUD hides, whether a
// countdown runs, how many completion signals the level needs and, for the bomb mission, the
// timed bomb that ends in a win or in death depending on where the player stands. It only
// decides; the mission flow controller does everything that follows a win or a loss.
#include <string>

#include "mission/Mission.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Text.h"

namespace sp {

class GameManager;

class MissionAI : public Component {
  SP_COMPONENT(MissionAI)
 public:
  Mission mission = Mission::Mission1;
  int enemiesToKill = 0;
  Handle<SceneObject> btnWeapon;
  Handle<Collider> carSpecialCollider;
  Handle<Text> txtTimer;  // its parent object is the countdown display
  int timer = 0;
  Handle<SceneObject> moveJoystick;
  std::string timeBomb;   // the template of the planted bomb
  std::string explosion;  // the template of the blast
  Handle<SceneObject> explosionObjects;
  Handle<SceneObject> pnBlood;
  bool once = false;

  void Start() override;
  // The completion signal: what it means depends on the mission type.
  void MissionDone();

  // The objects the bomb mission finds in its level by name.
  static constexpr const char* kBombShown = "_Time_Bomb";
  static constexpr const char* kBombPlace = "_bombPlacingPosition";
  static constexpr const char* kSoldierTag = "Soldier";
  static constexpr int kCarSeconds = 30;
  static constexpr int kTimedSeconds = 120;
  static constexpr double kFirstTick = 2;
  static constexpr double kCarDelay = 0.5;
  static constexpr double kBombFuse = 15;
  static constexpr double kBlastToCheck = 4;
  // Closer than this to the bomb when the check runs, the player dies.
  static constexpr float kSafeDistance = 8;

 private:
  // One tick of the countdown, due at `due` on the game clock; it books the next one a second
  // later, for as long as the controller lives.
  void ScheduleTick(double due);
  void Tick();
  // Starts the countdown from `seconds`: the display shows, the first tick comes 2 s later.
  void StartCountdown(int seconds);
  int ShownSoldiers() const;
  Routine BombSequence();
  // The first mission flow controller of the scene, if any.
  GameManager* Flow() const;
  void Complete();
  void Fail();
};

}  // namespace sp

#pragma once
// Lays out one level group of the mission scene from its content: the ground and the fence round
// it, the solids (walls, sandbags, crates, barrels, containers, buildings, ramps, platforms, cars,
// trees), the enemies at their posts with their patrol routes, the game-over volumes, the enemy
// tally and the level's objective. The group carries the level's navigation surface and its
// soldiers' squad, and stays hidden until the level manager picks it; its objects are built
// then, the first time it is shown (LevelGroup).
//
// The objects of a group, by name: "Ground", "Fence", each solid by its name or its kind and
// number ("Crate3"; a house's walls and roof are its children), "Soldier<n>" and "Guard<n>" with
// the soldiers' route points "Soldier<n>Route<k>", "GameOverZone<n>" and "EnemyTally", then what
// the level's objective needs (ObjectiveBuilder).
#include "mission/LevelData.h"
#include "scenes/ObjectiveBuilder.h"

namespace sp {

class Runtime;
class SceneObject;
class Text;
class UiBuilder;

class LevelBuilder {
 public:
  // Makes the level's group under `levelsRoot`, hidden and empty, with the LevelGroup that
  // fills it when it is first shown.
  static SceneObject& Group(Runtime& runtime, SceneObject& levelsRoot, const LevelData& level);
  // Builds the level's objects under its group; the tally shows its count on `enemyCounter`, the
  // objective works with `hud`.
  static void Fill(UiBuilder& ui, SceneObject& group, const LevelData& level, Text& enemyCounter,
                   const ObjectiveBuilder::Hud& hud);

  // The bodies of the player and the enemies: a sphere over chest and head, reached by shots
  // fired from eye height, and a capsule that walks.
  static constexpr float kBodyRadius = 0.5f;
  static constexpr float kBodyHeight = 1.2f;
  static constexpr float kCapsuleRadius = 0.4f;
  static constexpr float kCapsuleHeight = 1.8f;
  static constexpr float kFenceHeight = 3;
};

}  // namespace sp

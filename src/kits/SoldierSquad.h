#pragma once
// The soldiers of one level fighting together. The squad sits on the level's root object: its
// soldiers join it when they start; it passes on what they hear (every squad in play hears the
// shots and blasts reported to it) and what they shout to each other, and it keeps the level's
// cover spots, found beside the level's solids when a soldier first looks for cover, so that no
// two soldiers take the same one. Only so many of its soldiers close in on the player at once
// (each holds a place to advance); the others hold where they are until a place frees.
#include <vector>

#include "kits/CoverSpot.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec3.h"

namespace sp {

class NavMeshSurface;
class Runtime;
class SceneObject;
class SoldierAI;

class SoldierSquad : public Component {
  SP_COMPONENT(SoldierSquad)
 public:
  // What a soldier wants of a cover spot.
  struct CoverWish {
    Vec3 threat;              // the cover must stand between the spot and this point
    float furthest = 12;      // how far he is ready to run to it
    float nearest = 4;        // the closest to the threat it may be
    float farthest = 18;      // the farthest from the threat it may be
    float preferred = 11;     // the distance to the threat he likes best
    float closerThan = 1e9f;  // only spots nearer the threat than this (closing in)
  };

  // A shot or a blast at `where`: every soldier in play within his hearing range hears it.
  static void Noise(const Vec3& where);

  // How many of the squad's soldiers may close in on the player at once ("closingInAtOnce" of
  // content/soldiers.json, given as the squad is made).
  int advancingAtOnce;

  SoldierSquad();
  void OnEnable() override;
  void OnDisable() override;

  // Takes the soldier in; returns his place in the squad (from 0, in the order they joined).
  int Join(SoldierAI& soldier);
  // A soldier's shout that the player is at `where`: his comrades within his alert range hear it.
  void Shout(const SoldierAI& from, const Vec3& where);
  // The best free spot for the soldier, which he then holds; nullptr when none will do.
  CoverSpot* TakeCover(SoldierAI& soldier, const CoverWish& wish);
  // Gives up the soldier's spot.
  void LeaveCover(const SoldierAI& soldier);
  // Whether the soldier may close in on the player now: he holds a place to advance, or one is
  // free. Refused, he waits for one: a freed place goes to the waiting soldier nearest the player.
  bool MayAdvance(SoldierAI& soldier);
  // The soldier no longer closes in (he reached his firing spot, lost the player, or died): his
  // place passes on, and he waits no more.
  void StopAdvancing(SoldierAI& soldier);
  const std::vector<CoverSpot>& CoverSpots();
  NavMeshSurface* Surface();

 private:
  void FindCoverSpots();
  void Hear(const Vec3& where);

  std::vector<Handle<SoldierAI>> soldiers_;
  std::vector<Handle<SoldierAI>> advancing_;  // those holding a place to advance
  std::vector<Handle<SoldierAI>> waiting_;    // those waiting for one
  std::vector<CoverSpot> spots_;
  bool spotsFound_ = false;
};

}  // namespace sp

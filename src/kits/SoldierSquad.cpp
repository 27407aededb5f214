#include "kits/SoldierSquad.h"

#include <algorithm>
#include <cmath>

#include "kits/SoldierAI.h"
#include "kits/SoldierTuning.h"
#include "platform/core/Matrix3.h"
#include "platform/core/Runtime.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionWorld.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {
namespace {

// The squads in play (shown): the ones that hear a noise.
std::vector<Handle<SoldierSquad>>& InPlay() {
  static std::vector<Handle<SoldierSquad>> squads;
  return squads;
}

// Cover: a solid at least this tall hides a crouching soldier, and one this tall a standing one.
constexpr float kLowCover = 1.0f;
constexpr float kHighCover = 1.7f;
// How far from a solid's face a soldier waits (his radius and a little), how far apart the
// spots along a long face are, and how far past the edge of high cover he steps to fire.
constexpr float kOffFace = 0.75f;
constexpr float kSpacing = 1.6f;
constexpr float kPeekOut = 0.9f;
// How many spots a search tests with a ray, best first.
constexpr int kRaysPerSearch = 6;

}  // namespace

SoldierSquad::SoldierSquad() : advancingAtOnce(SoldierTuning::Get().closingInAtOnce) {}

void SoldierSquad::Noise(const Vec3& where) {
  auto& squads = InPlay();
  std::erase_if(squads, [](const Handle<SoldierSquad>& s) { return !s; });
  for (std::size_t i = 0; i < squads.size(); ++i)
    if (SoldierSquad* squad = squads[i].Get()) squad->Hear(where);
}

void SoldierSquad::OnEnable() {
  InPlay().emplace_back(this);
}

void SoldierSquad::OnDisable() {
  std::erase_if(InPlay(), [this](const Handle<SoldierSquad>& s) { return !s || s.Get() == this; });
}

int SoldierSquad::Join(SoldierAI& soldier) {
  for (std::size_t i = 0; i < soldiers_.size(); ++i)
    if (soldiers_[i].Get() == &soldier) return static_cast<int>(i);
  soldiers_.emplace_back(&soldier);
  return static_cast<int>(soldiers_.size() - 1);
}

void SoldierSquad::Hear(const Vec3& where) {
  for (std::size_t i = 0; i < soldiers_.size(); ++i)
    if (SoldierAI* s = soldiers_[i].Get();
        s && s->Alive() && s->IsActiveAndEnabled() &&
        Vec3::Distance(s->Object().Position(), where) <= s->hearingRange)
      s->Hear(where);
}

void SoldierSquad::Shout(const SoldierAI& from, const Vec3& where) {
  const Vec3 at = from.Object().Position();
  for (std::size_t i = 0; i < soldiers_.size(); ++i)
    if (SoldierAI* s = soldiers_[i].Get();
        s && s != &from && s->Alive() && s->IsActiveAndEnabled() &&
        Vec3::Distance(s->Object().Position(), at) <= from.alertRange)
      s->Warn(where);
}

bool SoldierSquad::MayAdvance(SoldierAI& soldier) {
  if (soldier.advancing_) return true;
  std::erase_if(advancing_, [](const Handle<SoldierAI>& s) { return !s || !s->Alive(); });
  if (static_cast<int>(advancing_.size()) < advancingAtOnce) {
    if (soldier.waiting_)
      std::erase_if(waiting_, [&](const Handle<SoldierAI>& s) { return s.Get() == &soldier; });
    soldier.waiting_ = false;
    soldier.advancing_ = true;
    advancing_.emplace_back(&soldier);
    return true;
  }
  if (!soldier.waiting_) {
    soldier.waiting_ = true;
    waiting_.emplace_back(&soldier);
  }
  return false;
}

void SoldierSquad::StopAdvancing(SoldierAI& soldier) {
  if (soldier.waiting_)
    std::erase_if(waiting_, [&](const Handle<SoldierAI>& s) { return !s || s.Get() == &soldier; });
  soldier.waiting_ = false;
  if (!soldier.advancing_) return;
  soldier.advancing_ = false;
  std::erase_if(advancing_, [&](const Handle<SoldierAI>& s) { return !s || s.Get() == &soldier; });
  // The freed place goes to the soldier waiting nearest the player.
  std::erase_if(waiting_, [](const Handle<SoldierAI>& s) {
    return !s || !s->Alive() || !s->IsActiveAndEnabled();
  });
  if (waiting_.empty() || static_cast<int>(advancing_.size()) >= advancingAtOnce) return;
  const auto nearest = std::min_element(waiting_.begin(), waiting_.end(),
                                        [](const Handle<SoldierAI>& a, const Handle<SoldierAI>& b) {
                                          return a->distanceToPlayer < b->distanceToPlayer;
                                        });
  SoldierAI& next = **nearest;
  waiting_.erase(nearest);
  next.waiting_ = false;
  next.advancing_ = true;
  advancing_.emplace_back(&next);
}

NavMeshSurface* SoldierSquad::Surface() {
  return Object().GetComponent<NavMeshSurface>();
}

const std::vector<CoverSpot>& SoldierSquad::CoverSpots() {
  if (!spotsFound_) FindCoverSpots();
  return spots_;
}

void SoldierSquad::FindCoverSpots() {
  spotsFound_ = true;
  NavMeshSurface* surface = Surface();
  if (!surface || !surface->Ready()) return;
  std::vector<SolidBox> solids;
  GetRuntime().GetPhysics().World().StaticSolids(solids);
  for (const SolidBox& box : solids) {
    // Upright solids of this level that stand on the ground and are tall enough to hide behind.
    if (!box.collider->Object().IsInside(Object())) continue;
    if (std::abs(box.eulerAngles.x) > 0.01f || std::abs(box.eulerAngles.z) > 0.01f) continue;
    const float bottom = box.center.y - box.halfExtents.y, top = box.center.y + box.halfExtents.y;
    if (bottom > 0.3f || top < kLowCover) continue;
    const bool low = top < kHighCover;
    const Matrix3 turn = Matrix3::FromEuler({0, box.eulerAngles.y, 0});
    for (int face = 0; face < 4; ++face) {
      // Faces across x (0, 1) and across z (2, 3).
      const bool acrossX = face < 2;
      const float sign = face % 2 ? -1.0f : 1.0f;
      const Vec3 out = turn * (acrossX ? Vec3{sign, 0, 0} : Vec3{0, 0, sign});
      const Vec3 along = turn * (acrossX ? Vec3{0, 0, 1} : Vec3{1, 0, 0});
      const float depth = acrossX ? box.halfExtents.x : box.halfExtents.z;
      const float half = acrossX ? box.halfExtents.z : box.halfExtents.x;
      if (half < 0.4f) continue;
      const Vec3 middle = Vec3{box.center.x, 0, box.center.z} + out * (depth + kOffFace);
      std::vector<float> places;
      if (low) {
        const int count = std::max(1, static_cast<int>((2 * half - 0.8f) / kSpacing) + 1);
        for (int i = 0; i < count; ++i)
          places.push_back(count == 1 ? 0
                                      : -half + 0.4f +
                                            (2 * half - 0.8f) * static_cast<float>(i) /
                                                static_cast<float>(count - 1));
      } else {
        places = {-half + 0.45f, half - 0.45f};  // by each edge, to step past it
      }
      for (float s : places) {
        CoverSpot spot;
        spot.low = low;
        spot.away = out;
        const auto at = surface->ClosestPoint(middle + along * s, 0.35f);
        if (!at) continue;
        spot.position = *at;
        if (low) {
          spot.peek = spot.position;
        } else {
          const float edge = s < 0 ? -1.0f : 1.0f;
          const auto peek =
              surface->ClosestPoint(middle + along * (edge * (half + kPeekOut)), 0.5f);
          if (!peek) continue;
          spot.peek = *peek;
        }
        spots_.push_back(spot);
      }
    }
  }
}

CoverSpot* SoldierSquad::TakeCover(SoldierAI& soldier, const CoverWish& wish) {
  const std::vector<CoverSpot>& all = CoverSpots();
  if (all.empty()) return nullptr;
  const Vec3 from = soldier.Object().Position();
  struct Choice {
    std::size_t index;
    float score;
  };
  std::vector<Choice> choices;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const CoverSpot& spot = all[i];
    // Distances first: most of a level's spots are out of his reach, and that is cheaper to
    // tell than who holds them.
    const float travel = Vec3::FlatDistance(from, spot.position);
    if (travel > wish.furthest) continue;
    const float toThreat = Vec3::FlatDistance(spot.position, wish.threat);
    if (toThreat < wish.nearest || toThreat > wish.farthest || toThreat >= wish.closerThan)
      continue;
    if (spot.holder && spot.holder.Get() != &soldier) continue;
    // The solid must lie between the spot and the threat.
    Vec3 toward = wish.threat - spot.position;
    toward.y = 0;
    if (spot.away.Dot(toward.Normalized()) > -0.3f) continue;
    choices.push_back({i, travel + 0.5f * std::abs(toThreat - wish.preferred)});
  }
  std::sort(choices.begin(), choices.end(),
            [](const Choice& a, const Choice& b) { return a.score < b.score; });
  const Physics& physics = GetRuntime().GetPhysics();
  int rays = 0;
  for (const Choice& choice : choices) {
    if (rays++ >= kRaysPerSearch) break;
    CoverSpot& spot = spots_[choice.index];
    // Hidden where he waits: a solid stops the line from the threat's chest to his head.
    const Vec3 head = spot.position + Vec3(0, spot.low ? 0.9f : 1.5f, 0);
    const Vec3 chest = wish.threat + Vec3(0, 1.2f, 0);
    const Vec3 line = chest - head;
    const auto hit = physics.Raycast(head, line, line.Length(), &soldier.Object());
    if (!hit || hit->distance > line.Length() - 0.6f) continue;
    // Only the level's solids hide him, not a comrade in the way.
    if (!hit->collider || !hit->collider->Object().IsInside(Object()) ||
        hit->collider->Object().GetComponent<CharacterController>())
      continue;
    LeaveCover(soldier);
    spot.holder = soldier;
    return &spot;
  }
  return nullptr;
}

void SoldierSquad::LeaveCover(const SoldierAI& soldier) {
  for (CoverSpot& spot : spots_)
    if (spot.holder.Get() == &soldier) spot.holder = {};
}

SP_DESCRIBE(SoldierSquad, c) {
  c.Field("advancingAtOnce", &SoldierSquad::advancingAtOnce);
}

}  // namespace sp

#include "platform/physics/CapsuleSweep.h"

#include <algorithm>
#include <cmath>

namespace sp {
namespace {

// Below this squared length a direction or a segment counts as none.
constexpr float kNone = 1e-12f;

float Axis(const Vec3& v, int i) {
  return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

void SetAxis(Vec3& v, int i, float value) {
  (i == 0 ? v.x : i == 1 ? v.y : v.z) = value;
}

// When the point o + d t (t in [0, 1]) enters the ball of radius r round c; the point starts
// outside it.
std::optional<float> IntoBall(const Vec3& o, const Vec3& d, const Vec3& c, float r) {
  const Vec3 m = o - c;
  const float a = d.Dot(d), b = m.Dot(d), k = m.Dot(m) - r * r;
  if (a < kNone || b >= 0) return std::nullopt;  // standing, or moving away
  const float disc = b * b - a * k;
  if (disc < 0) return std::nullopt;
  const float t = (-b - std::sqrt(disc)) / a;
  if (t > 1) return std::nullopt;
  return std::max(t, 0.0f);
}

// When the point o + d t enters the capsule of radius r round the segment from p to q; the
// point starts outside it.
std::optional<float> IntoCapsule(const Vec3& o, const Vec3& d, const Vec3& p, const Vec3& q,
                                 float r) {
  const Vec3 axis = q - p;
  const float length2 = axis.Dot(axis);
  if (length2 < kNone) return IntoBall(o, d, p, r);
  const Vec3 m = o - p;
  const float along = m.Dot(axis) / length2, alongStep = d.Dot(axis) / length2;
  // Across the axis: the tube round the whole line.
  const Vec3 mAcross = m - axis * along, dAcross = d - axis * alongStep;
  const float a = dAcross.Dot(dAcross), b = mAcross.Dot(dAcross), k = mAcross.Dot(mAcross) - r * r;
  float s = along;  // where along the segment the point meets the tube
  if (k > 0) {
    if (a < kNone || b >= 0) return std::nullopt;  // never reaches the tube
    const float disc = b * b - a * k;
    if (disc < 0) return std::nullopt;
    const float t = (-b - std::sqrt(disc)) / a;
    if (t > 1) return std::nullopt;
    s = along + t * alongStep;
    if (s >= 0 && s <= 1) return t;
  }
  // Within the tube beyond one end: the ball at that end is the first thing it can meet.
  return IntoBall(o, d, s < 0 ? p : q, r);
}

// When the point o + d t enters the box of half extents e rounded by r; it starts outside it.
std::optional<float> IntoRoundedBox(const Vec3& o, const Vec3& d, const Vec3& e, float r) {
  // The box grown by r on every side holds the rounded box.
  float enter = 0, leave = 1;
  for (int i = 0; i < 3; ++i) {
    const float oi = Axis(o, i), di = Axis(d, i), reach = Axis(e, i) + r;
    if (std::abs(di) < 1e-12f) {
      if (std::abs(oi) > reach) return std::nullopt;
      continue;
    }
    float t1 = (-reach - oi) / di, t2 = (reach - oi) / di;
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    leave = std::min(leave, t2);
    if (enter > leave) return std::nullopt;
  }
  // Entering a face of the grown box within the box's own span: that is the rounded box's face.
  const Vec3 at = o + d * enter;
  int outside = 0;
  bool beyond[3];
  for (int i = 0; i < 3; ++i) {
    beyond[i] = std::abs(Axis(at, i)) > Axis(e, i);
    outside += beyond[i];
  }
  if (outside <= 1) return enter;
  // Near an edge or a corner: the rounded edges there.
  Vec3 corner;
  for (int i = 0; i < 3; ++i) SetAxis(corner, i, Axis(at, i) < 0 ? -Axis(e, i) : Axis(e, i));
  std::optional<float> first;
  for (int k = 0; k < 3; ++k) {
    // With two axes beyond the box, only the edge along the third one.
    if (outside == 2 && beyond[k]) continue;
    Vec3 other = corner;
    SetAxis(other, k, -Axis(corner, k));
    if (const auto t = IntoCapsule(o, d, corner, other, r); t && (!first || *t < *first)) first = t;
  }
  return first;
}

}  // namespace

std::optional<CapsuleTouch> CapsuleSweep(const Vec3& center, float halfStraight, float radius,
                                         const Vec3& motion, const RestingShape& shape) {
  // The resting shape grown by the capsule: taller by its straight part, rounded by its radius.
  const Vec3 grown = shape.half + Vec3(0, halfStraight, 0);
  const float rounding = shape.radius + radius;
  const auto nearest = [&](const Vec3& p) {
    return Vec3{std::clamp(p.x, -grown.x, grown.x), std::clamp(p.y, -grown.y, grown.y),
                std::clamp(p.z, -grown.z, grown.z)};
  };
  float fraction = 0;
  const Vec3 gap = center - nearest(center);
  if (gap.Dot(gap) >= rounding * rounding) {
    const auto t = IntoRoundedBox(center, motion, grown, rounding);
    if (!t || *t >= 1) return std::nullopt;
    fraction = *t;
  }
  CapsuleTouch touch;
  touch.fraction = fraction;
  const Vec3 at = center + motion * fraction;
  const Vec3 on = nearest(at);
  const Vec3 away = at - on;
  if (away.Dot(away) > kNone) {
    touch.normal = away.Normalized();
  } else {
    // Deep inside: out through the nearest face.
    int best = 0;
    float least = 1e30f;
    for (int i = 0; i < 3; ++i) {
      const float depth = Axis(grown, i) - std::abs(Axis(at, i));
      if (depth < least) least = depth, best = i;
    }
    SetAxis(touch.normal, best, Axis(at, best) < 0 ? -1.0f : 1.0f);
  }
  // The touch on the shape itself: across, where the grown shape was met; upright, the middle of
  // the heights the capsule's straight part and the shape share, or the shape's nearer end.
  const float low = std::max(at.y - halfStraight, -shape.half.y),
              high = std::min(at.y + halfStraight, shape.half.y);
  const float y = low <= high ? (low + high) / 2 : (at.y < 0 ? -shape.half.y : shape.half.y);
  touch.point = Vec3{on.x, y, on.z} + touch.normal * shape.radius;
  return touch;
}

}  // namespace sp

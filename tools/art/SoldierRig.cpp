#include "art/SoldierRig.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Poses.h"

namespace sp {
namespace {

constexpr float kPi = 3.14159265f;

struct Turn {
  glm::vec3 degrees{0};
  glm::vec3 shift{0};
};
using Frame = std::array<Turn, SoldierRig::kBones>;

constexpr std::array<SoldierRig::Bone, SoldierRig::kBones> kParent{
    SoldierRig::Root,   SoldierRig::Root,         SoldierRig::Pelvis, SoldierRig::Torso,
    SoldierRig::Torso,  SoldierRig::UpperArmLeft, SoldierRig::Torso,  SoldierRig::UpperArmRight,
    SoldierRig::Pelvis, SoldierRig::ThighLeft,    SoldierRig::Pelvis, SoldierRig::ThighRight,
    SoldierRig::Torso};

float Smooth(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3 - 2 * x);
}

// Both hands on the rifle, held across the chest with the muzzle down.
void LowReady(Frame& f) {
  f[SoldierRig::UpperArmRight].degrees = {-25, 0, 8};
  f[SoldierRig::ForearmRight].degrees = {-70, -20, 0};
  f[SoldierRig::UpperArmLeft].degrees = {-45, 25, -5};
  f[SoldierRig::ForearmLeft].degrees = {-45, 30, 0};
  f[SoldierRig::Gun].degrees = {22, -8, 0};
}

// The rifle at the shoulder, looking along the barrel.
void Shouldered(Frame& f) {
  f[SoldierRig::UpperArmRight].degrees = {-70, -10, 12};
  f[SoldierRig::ForearmRight].degrees = {-30, -25, 0};
  f[SoldierRig::UpperArmLeft].degrees = {-82, 28, -5};
  f[SoldierRig::ForearmLeft].degrees = {-10, 20, 0};
  f[SoldierRig::Gun].degrees = {0, 0, 0};
  f[SoldierRig::Gun].shift = {-0.02f, 0.2f, 0.02f};
}

// Legs swinging at `strides` steps a second, `swing` degrees each way.
void Stride(Frame& f, float t, float strides, float swing, float knee, float bob) {
  const float phase = t * 2 * kPi * strides / 2;
  const float s = std::sin(phase);
  f[SoldierRig::ThighLeft].degrees.x = -swing * s;
  f[SoldierRig::ThighRight].degrees.x = swing * s;
  f[SoldierRig::ShinLeft].degrees.x = knee * std::max(0.0f, s);
  f[SoldierRig::ShinRight].degrees.x = knee * std::max(0.0f, -s);
  f[SoldierRig::Pelvis].shift.y = -bob * std::abs(std::cos(phase));
  f[SoldierRig::Torso].degrees.y = 4 * s;
}

Frame FrameOf(std::string_view clip, float t) {
  Frame f{};
  if (clip.empty()) return f;
  const float breathe = std::sin(t * 1.8f);
  if (clip == poses::Idle) {
    LowReady(f);
    f[SoldierRig::Torso].degrees.x = 1.5f * breathe;
    f[SoldierRig::Head].degrees.x = -breathe;
  } else if (clip == poses::Walk) {
    LowReady(f);
    Stride(f, t, 3.2f, 26, 35, 0.03f);
  } else if (clip == poses::Run) {
    LowReady(f);
    Stride(f, t, 4.8f, 42, 75, 0.06f);
    f[SoldierRig::Torso].degrees.x = 12;
    f[SoldierRig::Head].degrees.x = -10;
  } else if (clip == poses::Aim) {
    Shouldered(f);
    f[SoldierRig::Torso].degrees.x = -2 + 0.6f * breathe;
    f[SoldierRig::Torso].degrees.y = 1.0f * std::sin(t * 0.9f);
    f[SoldierRig::ThighLeft].degrees.x = -8;
    f[SoldierRig::ThighRight].degrees.x = 6;
    f[SoldierRig::ShinLeft].degrees.x = 8;
  } else if (clip == poses::Hit) {
    // Knocked back by the shot, then catching himself.
    Shouldered(f);
    const float k = std::sin(kPi * std::clamp(t / 0.3f, 0.0f, 1.0f));
    f[SoldierRig::Torso].degrees = {-22 * k, 10 * k, 6 * k};
    f[SoldierRig::Head].degrees.x = -20 * k;
    f[SoldierRig::UpperArmLeft].degrees += glm::vec3(35 * k, 0, -25 * k);
    f[SoldierRig::Gun].degrees.x = 25 * k;
    f[SoldierRig::Root].shift.z = -0.08f * k;
  } else if (clip == poses::Fall) {
    // Knees give, the body tips over backwards, and he lies on his back.
    const float k = Smooth(t / 0.9f);
    const float buckle = std::sin(kPi * std::min(1.0f, t / 0.9f));
    f[SoldierRig::Root].degrees.x = -86 * k;
    f[SoldierRig::Root].shift = {0, -0.05f * k, -0.1f * k};
    f[SoldierRig::ThighLeft].degrees.x = -35 * buckle;
    f[SoldierRig::ThighRight].degrees.x = -25 * buckle;
    f[SoldierRig::ShinLeft].degrees.x = 50 * buckle;
    f[SoldierRig::ShinRight].degrees.x = 40 * buckle;
    f[SoldierRig::Torso].degrees.x = -10 * k;
    f[SoldierRig::Head].degrees = {-15 * k, 20 * k, 0};
    f[SoldierRig::UpperArmLeft].degrees = {-30 * (1 - k), 0, -70 * k};
    f[SoldierRig::UpperArmRight].degrees = {-20 * (1 - k), 0, 75 * k};
    f[SoldierRig::ForearmLeft].degrees.x = -20 * k;
    f[SoldierRig::ForearmRight].degrees.x = -30 * k;
    // The rifle slips from his hands and lands beside him.
    f[SoldierRig::Gun].degrees = {-80 * k, 10 * k, 75 * k};
    f[SoldierRig::Gun].shift = {0.4f * k, 0.05f * k, -0.2f * k};
  }
  return f;
}

glm::mat4 Rotation(const glm::vec3& degrees) {
  glm::mat4 m = glm::rotate(glm::mat4(1), glm::radians(degrees.y), {0, 1, 0});
  m = glm::rotate(m, glm::radians(degrees.x), {1, 0, 0});
  return glm::rotate(m, glm::radians(degrees.z), {0, 0, 1});
}

}  // namespace

SoldierRig::Bone SoldierRig::Parent(Bone bone) {
  return kParent[static_cast<std::size_t>(bone)];
}

const char* SoldierRig::Name(Bone bone) {
  static constexpr std::array<const char*, kBones> kNames{
      "Root",        "Pelvis",        "Torso",        "Head",      "UpperArmLeft",
      "ForearmLeft", "UpperArmRight", "ForearmRight", "ThighLeft", "ShinLeft",
      "ThighRight",  "ShinRight",     "Gun"};
  return kNames[static_cast<std::size_t>(bone)];
}

glm::vec3 SoldierRig::Joint(Bone bone) {
  switch (bone) {
    case Root:
      return {0, 0.12f, 0};
    case Pelvis:
      return {0, 0.95f, 0};
    case Torso:
      return {0, 1.02f, 0};
    case Head:
      return {0, 1.55f, 0};
    case UpperArmLeft:
      return {-0.26f, 1.47f, 0};
    case ForearmLeft:
      return {-0.26f, 1.19f, 0};
    case UpperArmRight:
      return {0.26f, 1.47f, 0};
    case ForearmRight:
      return {0.26f, 1.19f, 0};
    case ThighLeft:
      return {-0.11f, 0.93f, 0};
    case ShinLeft:
      return {-0.11f, 0.5f, 0};
    case ThighRight:
      return {0.11f, 0.93f, 0};
    case ShinRight:
      return {0.11f, 0.5f, 0};
    case Gun:
      return {0.08f, 1.2f, 0.2f};
    case kBones:
      break;
  }
  return {};
}

SoldierRig::Matrices SoldierRig::Pose(std::string_view clip, float seconds) {
  const Frame frame = FrameOf(clip, std::max(0.0f, seconds));
  Matrices out{};
  // Parents come before their children in the bone order.
  for (int b = 0; b < kBones; ++b) {
    const Bone bone = static_cast<Bone>(b);
    const glm::vec3 joint = Joint(bone);
    const glm::mat4 local = glm::translate(glm::mat4(1), joint + frame[b].shift) *
                            Rotation(frame[b].degrees) * glm::translate(glm::mat4(1), -joint);
    out[b] = b == Root ? local : out[kParent[b]] * local;
  }
  return out;
}

}  // namespace sp

#include "platform/assets/Model.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace sp {
namespace {

// The key before `t` and how far towards the next one `t` lies.
template <typename T, typename Blend>
T Sample(const std::vector<float>& times, const std::vector<T>& values, float t, T rest,
         Blend blend) {
  if (times.empty() || values.size() != times.size()) return rest;
  if (t <= times.front()) return values.front();
  if (t >= times.back()) return values.back();
  const auto next = std::upper_bound(times.begin(), times.end(), t);
  const auto i = static_cast<std::size_t>(next - times.begin());
  const float span = times[i] - times[i - 1];
  const float k = span > 0 ? (t - times[i - 1]) / span : 1;
  return blend(values[i - 1], values[i], k);
}

}  // namespace

std::vector<glm::mat4> Model::World(const Clip* clip, float seconds) const {
  float t = std::max(0.0f, seconds);
  if (clip && clip->loops && clip->seconds > 0) t = std::fmod(t, clip->seconds);
  std::vector<glm::mat4> world(joints.size());
  for (std::size_t j = 0; j < joints.size(); ++j) {
    const Joint& joint = joints[j];
    glm::vec3 at = joint.translation;
    glm::quat turn = joint.rotation;
    if (clip && j < clip->tracks.size()) {
      const Track& track = clip->tracks[j];
      at =
          Sample(track.translationTimes, track.translations, t, at,
                 [](const glm::vec3& a, const glm::vec3& b, float k) { return glm::mix(a, b, k); });
      turn = Sample(
          track.rotationTimes, track.rotations, t, turn,
          [](const glm::quat& a, const glm::quat& b, float k) { return glm::slerp(a, b, k); });
    }
    const glm::mat4 local = glm::translate(glm::mat4(1), at) * glm::mat4_cast(turn);
    world[j] = joint.parent < 0 ? local : world[static_cast<std::size_t>(joint.parent)] * local;
  }
  return world;
}

Model::Matrices Model::Pose(std::string_view clip, float seconds) const {
  Matrices out;
  out.fill(glm::mat4(1));
  auto it = clip.empty() ? clips.end() : clips.find(clip);
  const std::vector<glm::mat4> world = World(it == clips.end() ? nullptr : &it->second, seconds);
  for (std::size_t j = 0; j < joints.size() && j < out.size(); ++j)
    out[j] = world[j] * joints[j].inverseBind;
  return out;
}

glm::vec3 Model::JointAt(std::string_view clip, float seconds, std::string_view joint) const {
  auto it = clip.empty() ? clips.end() : clips.find(clip);
  const std::vector<glm::mat4> world = World(it == clips.end() ? nullptr : &it->second, seconds);
  for (std::size_t j = 0; j < joints.size(); ++j)
    if (joints[j].name == joint) return glm::vec3(world[j][3]);
  return glm::vec3(0);
}

}  // namespace sp

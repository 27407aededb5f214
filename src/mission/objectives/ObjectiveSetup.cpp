#include "mission/objectives/ObjectiveSetup.h"

#include <cstdio>

namespace sp {
namespace {

using nlohmann::json;

constexpr ContentFile::Range<float> kPlace{-1000, 1000};
constexpr ContentFile::Range<float> kCarSpeed{0.5f, 30};
constexpr ContentFile::Range<int> kFollowRange{4, 200};
constexpr std::size_t kMostRoutePoints = 32;

// The part of the objective each type needs; nullptr for none.
const char* PartOf(Mission mission) {
  switch (mission) {
    case Mission::Mission2:
      return "car";
    case Mission::Mission4:
      return "goal";
    case Mission::Mission5:
      return "bomb";
    case Mission::Mission6:
      return "follower";
    default:
      return nullptr;
  }
}

// A point of the level: on or above the floor.
bool AboveFloor(const ContentFile& file, const std::optional<Vec3>& point, const std::string& where,
                ContentErrors& errors) {
  if (!point) return false;
  if (point->y >= 0) return true;
  file.Error(errors, where, "lies below the floor");
  return false;
}

// The point under `key` of an object.
std::optional<Vec3> Point(const ContentFile& file, const json& object, const std::string& path,
                          const char* key, ContentErrors& errors) {
  auto point = file.Vector(object, path, key, kPlace, errors);
  return AboveFloor(file, point, path + "." + key, errors) ? point : std::nullopt;
}

// A point that is an element of a list.
std::optional<Vec3> PointAt(const ContentFile& file, const json& value, const std::string& where,
                            ContentErrors& errors) {
  if (!value.is_array() || value.size() != 3) {
    file.Error(errors, where,
               "expected three numbers [x, y, z], found " + ContentFile::Excerpt(value));
    return std::nullopt;
  }
  std::optional<float> xyz[3];
  for (std::size_t i = 0; i < 3; ++i)
    xyz[i] = file.NumberAt(value[i], where + "[" + std::to_string(i) + "]", kPlace, errors);
  if (!xyz[0] || !xyz[1] || !xyz[2]) return std::nullopt;
  std::optional<Vec3> point = Vec3(*xyz[0], *xyz[1], *xyz[2]);
  return AboveFloor(file, point, where, errors) ? point : std::nullopt;
}

std::optional<ObjectiveSetup::Car> ReadCar(const ContentFile& file, const json& car,
                                           const std::string& path, ContentErrors& errors) {
  const std::size_t before = errors.size();
  if (car.is_object())
    for (const auto& [key, value] : car.items())
      if (key != "route" && key != "speed") file.Error(errors, path + "." + key, "unknown key");
  ObjectiveSetup::Car out;
  if (auto route = file.Get<json>(car, path, "route", errors)) {
    if (!route->is_array() || route->size() < 2 || route->size() > kMostRoutePoints) {
      file.Error(errors, path + ".route",
                 "expected a list of 2 to " + std::to_string(kMostRoutePoints) + " points");
    } else {
      for (std::size_t i = 0; i < route->size(); ++i)
        if (auto point =
                PointAt(file, (*route)[i], path + ".route[" + std::to_string(i) + "]", errors))
          out.route.push_back(*point);
    }
  }
  if (auto speed = file.Number(car, path, "speed", kCarSpeed, errors)) out.speed = *speed;
  if (errors.size() != before) return std::nullopt;
  return out;
}

std::optional<ObjectiveSetup::Follower> ReadFollower(const ContentFile& file, const json& entry,
                                                     const std::string& path,
                                                     ContentErrors& errors) {
  const std::size_t before = errors.size();
  if (entry.is_object())
    for (const auto& [key, value] : entry.items())
      if (key != "position" && key != "followRange")
        file.Error(errors, path + "." + key, "unknown key");
  ObjectiveSetup::Follower out;
  if (auto position = Point(file, entry, path, "position", errors)) out.position = *position;
  if (auto range = file.Number(entry, path, "followRange", kFollowRange, errors))
    out.followRange = *range;
  if (errors.size() != before) return std::nullopt;
  return out;
}

std::string Metres(float distance) {
  char text[32];
  std::snprintf(text, sizeof text, "%g m", static_cast<double>(distance));
  return text;
}

}  // namespace

std::optional<ObjectiveSetup> ObjectiveSetup::Read(const ContentFile& file, const json& level,
                                                   const std::string& path, Mission mission,
                                                   const Vec3& spawn, ContentErrors& errors) {
  const std::size_t before = errors.size();
  const std::string where = path + ".objective";
  const char* needed = PartOf(mission);
  const std::string type = DescribeEnum(Mission{}).NameOf(static_cast<int>(mission));
  const bool present = level.is_object() && level.contains("objective");
  if (!present) {
    if (needed)
      file.Error(errors, path,
                 "a " + type + " level needs \"objective\": {\"" + needed + "\": ...}");
    return needed ? std::nullopt : std::optional(ObjectiveSetup{});
  }
  const json& entry = level.at("objective");
  if (!entry.is_object()) {
    file.Error(errors, where, "expected an object");
    return std::nullopt;
  }
  for (const auto& [key, value] : entry.items())
    if (!needed || key != needed)
      file.Error(errors, where + "." + key,
                 "a " + type + " level has " +
                     (needed ? "only \"" + std::string(needed) + "\" here" : "no objective entry"));
  if (!needed || errors.size() != before) return std::nullopt;
  if (!entry.contains(needed)) {
    file.Error(errors, where, std::string("a ") + type + " level needs \"" + needed + "\"");
    return std::nullopt;
  }

  ObjectiveSetup objective;
  const json& part = entry.at(needed);
  const std::string partPath = where + "." + needed;
  switch (mission) {
    case Mission::Mission2:
      objective.car = ReadCar(file, part, partPath, errors);
      break;
    case Mission::Mission4:
      objective.goal = Point(file, entry, where, needed, errors);
      break;
    case Mission::Mission5:
      objective.bomb = Point(file, entry, where, needed, errors);
      if (objective.bomb) {
        const float away = Vec3::Distance(*objective.bomb, spawn);
        if (away >= kBombReach || away < kBombClearance)
          file.Error(errors, partPath,
                     "the bomb must lie " + std::to_string(static_cast<int>(kBombClearance)) +
                         " to under " + std::to_string(static_cast<int>(kBombReach)) +
                         " m from the spawn point, found " + Metres(away));
      }
      break;
    case Mission::Mission6:
      objective.follower = ReadFollower(file, part, partPath, errors);
      break;
    default:
      break;
  }
  if (errors.size() != before) return std::nullopt;
  return objective;
}

}  // namespace sp

#pragma once
// What each kind of solid of a level is made of: its default size and colour, the model that
// shows it, and the boxes that stop bodies and shots, in the solid's own frame (origin at the
// middle of its base, +z its front). The level builder makes them; the level checks use them to
// tell whether a point stands inside a solid.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mission/LevelData.h"
#include "platform/core/Vec3.h"

namespace sp {

class SolidShapes {
 public:
  // One box of a solid: its middle and size in the solid's frame, tilted about its own x axis
  // by `tilt` degrees (a ramp's slab).
  struct Piece {
    Vec3 center;
    Vec3 size;
    float tilt = 0;
    bool roof = false;  // a house's roof
  };
  // How a kind looks.
  struct Look {
    std::string mesh;  // a basic shape (platform/render/Meshes.h) or a prop's model (PropModels)
    bool model;        // a prop's model, standing on its origin, else a box-filling shape
    Vec3 modelSize;    // a model's own size in metres, to scale it to the solid's size
    const char* color;
  };

  static std::optional<SolidKind> KindNamed(std::string_view name);
  static const char* NameOf(SolidKind kind);
  // The kinds' names, for error messages.
  static std::string KindNames();
  // The size of a solid of that kind when the level gives none; nothing when it must give one.
  static std::optional<Vec3> DefaultSize(SolidKind kind);
  static Look LookOf(SolidKind kind);
  static std::vector<Piece> Pieces(const LevelData::Solid& solid);
  // Whether a point of the level (y as the feet of someone standing there) lies inside one of
  // the solid's boxes.
  static bool Contains(const LevelData::Solid& solid, const Vec3& point);
  // The same with the solid's boxes laid out already (Pieces(solid)).
  static bool Contains(const LevelData::Solid& solid, const std::vector<Piece>& pieces,
                       const Vec3& point);

  static constexpr float kWallThickness = 0.3f;
  static constexpr float kDoorWidth = 2.0f;
  static constexpr float kDoorHeight = 2.3f;
  static constexpr float kRampThickness = 0.3f;
  // A solid lower than this is a mark on the ground (a road): bodies walk over it as over the
  // floor.
  static constexpr float kMark = 0.05f;
};

}  // namespace sp

#pragma once
// What an object looks like in the 3D view: a model of assets/models by its name (a primitive
// such as "Cube", or one of the game's models) with a material colour, placed in the object's
// local space by a centre and a size (so a mesh can match its object's collider), drawn by the
// backends from the active camera. A model with animation clips (the soldier) is drawn in the
// pose its clip has reached; the clip's time is the game time since it started, so a frozen game
// freezes the model too. A name that has no model is drawn as a cube (named once in the log).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Vec3.h"

namespace sp {

class MeshRenderer : public Component {
  SP_COMPONENT(MeshRenderer)
 public:
  std::string mesh = "Cube";
  // A colour name or hex code; "#rrggbbaa" with alpha below ff is drawn see-through.
  std::string color = "white";
  float opacity = 1;  // times the colour's alpha (effects fade out with it)
  // Glows in its own colour: no shading, little fog (muzzle flashes, tracers, fire).
  bool emissive = false;
  bool castShadows = true;
  Vec3 center;          // the mesh's middle (a model's feet) in the object's local space
  Vec3 size{1, 1, 1};   // the extent of a primitive, the scale of a model
  std::string pose;     // the clip the model is drawn in; empty: its rest pose
  float poseStart = 0;  // game time at which the clip started

  // Starts a clip; asking for the clip that is already playing goes on without rewinding.
  void SetPose(const std::string& clip);
  // Starts a clip from its beginning, even when it is the one playing (a second flinch).
  void RestartPose(const std::string& clip);
  // Seconds of game time the current clip has played.
  float PoseTime() const;
};

}  // namespace sp

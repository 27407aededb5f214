#pragma once
// The player's body: walks with the virtual axes "Horizontal" (strafe) and "Vertical" (forward),
// turns with "Turn", looks around with the look axes "Mouse X" (turns the body) and "Mouse Y"
// (pitches the eyes), jumps, runs and crouches. Moves through its character controller, which
// keeps it on the ground. The eyes bob with the stride, harder when running, and sink when
// crouching; looking slows down as the camera zooms in.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Input.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/SphereCollider.h"
#include "platform/reflect/OperationBinding.h"

namespace sp {

class FpsController : public Component {
  SP_COMPONENT(FpsController)
 public:
  float walkSpeed = 4;
  float runSpeed = 7;
  float crouchSpeed = 2;
  float jumpSpeed = 5;
  float gravity = 9.81f;
  float turnSpeed = 120;         // degrees per second at full "Turn"
  float lookSpeed = 1.4f;        // degrees per unit of the look axes
  float maxPitch = 80;           // how far the eyes look up or down, in degrees
  float pitch = 0;               // the eyes' look up (negative) or down
  float normalFieldOfView = 60;  // the camera's view when not zoomed (looking slows below it)
  Handle<SceneObject> eyes;      // the camera object, lowered while crouching
  float eyeHeight = 1.5f;
  float crouchEyeHeight = 1.1f;
  float crouchBodyHeight = 0.7f;  // where the body's hit sphere sits while crouching
  bool running = false;
  bool crouching = false;
  float verticalSpeed = 0;
  float bobHeight = 0.035f;  // how far the eyes rise and fall with each step
  // What the scene wants told when the player sets off walking and starts turning the view
  // (the tutorial's first steps).
  std::vector<OperationBinding> onMove;
  std::vector<OperationBinding> onLook;

  void Start() override;
  void Update() override;
  // Bound to the Jump, Run and Crouch controls; Run and Crouch switch on and off.
  void Jump();
  void Run();
  void Crouch();

 private:
  // Turns and pitches with the look axes; false when they rest.
  bool Look(const Input& input);
  // Puts the eyes, and the hit sphere that enemies see and shoot at, at the standing or
  // crouching height, so that low cover hides a crouching player.
  void PlaceEyes();
  // Eyes at their height, rising and falling with the stride at `speed`.
  void BobEyes(float speed, float dt);

  Handle<CharacterController> body_;
  Handle<SphereCollider> hitSphere_;
  float standingBodyHeight_ = 0;
  float stride_ = 0;  // the phase of the walk, in steps
  float bob_ = 0;     // how much of the bob shows now (it eases in and out)
  bool walking_ = false;
  bool turning_ = false;
};

}  // namespace sp

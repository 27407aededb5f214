#pragma once
// The player's body: walks with the virtual axes "Horizontal" (strafe) and "Vertical" (forward),
// turns with "Turn", jumps, runs and crouches. Moves through its character controller, which
// keeps it on the ground.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CharacterController.h"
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
  float turnSpeed = 120;     // degrees per second at full "Turn"
  Handle<SceneObject> eyes;  // the camera object, lowered while crouching
  float eyeHeight = 1.5f;
  float crouchEyeHeight = 1.1f;
  bool running = false;
  bool crouching = false;
  float verticalSpeed = 0;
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
  // Puts the eyes at the standing or crouching height.
  void PlaceEyes();

  Handle<CharacterController> body_;
  bool walking_ = false;
  bool turning_ = false;
};

}  // namespace sp

/*
 * Each Update turns the body first, then looks, then walks, so a step already follows the heading
 * of its own frame. Jump only sets verticalSpeed, which gravity wears down as later updates move
 * the body by it. Run and Crouch switch each other off and call PlaceEyes for the new height, and
 * BobEyes then rewrites the eye height every frame. Without a character controller, Update ends
 * before gravity, movement and the bob.
 */
#include "kits/FpsController.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/render/Camera.h"

namespace sp {
namespace {

// Fires the calls when `now` becomes true.
void Notify(const std::vector<OperationBinding>& calls, bool& was, bool now) {
  // Only the change from false to true counts: a walk held for 100 frames fires once, and stopping
  // re-arms it.
  const bool began = now && !was;
  was = now;
  // The loop runs over a copy, so a call that alters the list cannot invalidate the iteration.
  if (began)
    for (const OperationBinding& call : std::vector<OperationBinding>(calls)) call.Fire();
}

}  // namespace

void FpsController::Start() {
  body_ = Object().GetComponent<CharacterController>();
  hitSphere_ = Object().GetComponent<SphereCollider>();
  // Must be read before PlaceEyes moves the sphere, or standing up would return it to the
  // crouching height.
  if (hitSphere_) standingBodyHeight_ = hitSphere_->center.y;
  if (crouching) PlaceEyes();
}

void FpsController::Update() {
  Runtime& runtime = GetRuntime();
  const float dt = runtime.Time().deltaTime;
  const Input& input = runtime.GetInput();

  Vec3 angles = Object().LocalEulerAngles();
  const float turn = std::clamp(input.GetAxis("Turn"), -1.0f, 1.0f);
  angles.y += turn * turnSpeed * dt;
  Object().SetLocalEulerAngles(angles);
  // A frozen game does not look around either.
  const bool looked = dt > 0 && Look(input);
  Notify(onLook, turning_, turn != 0 || looked);

  const float strafe = std::clamp(input.GetAxis("Horizontal"), -1.0f, 1.0f);
  const float ahead = std::clamp(input.GetAxis("Vertical"), -1.0f, 1.0f);
  Vec3 flatForward = Object().Forward();
  flatForward.y = 0;
  flatForward = flatForward.Normalized();
  Vec3 flatRight = Object().Right();
  flatRight.y = 0;
  flatRight = flatRight.Normalized();
  Vec3 walk = flatForward * ahead + flatRight * strafe;
  // Both axes at 1 give a length of about 1.41, cut to 1 so that diagonals are no faster. Shorter
  // vectors are kept: a stick at 0.5 walks at half speed.
  if (walk.Length() > 1) walk = walk.Normalized();
  const float speed = crouching ? crouchSpeed : running ? runSpeed : walkSpeed;
  Notify(onMove, walking_, walk.Length() > 0);

  if (!body_) return;
  // Drops the fall speed gathered while standing, which would otherwise grow each frame and be
  // released at the first ledge. A positive speed is kept, since that is a jump just asked for.
  if (body_->IsGrounded() && verticalSpeed < 0) verticalSpeed = 0;
  verticalSpeed -= gravity * dt;
  body_->Move((walk * speed + Vec3(0, verticalSpeed, 0)) * dt);
  BobEyes(body_->IsGrounded() ? walk.Length() * speed : 0, dt);
}

bool FpsController::Look(const Input& input) {
  const float dx = input.GetAxis("Mouse X"), dy = input.GetAxis("Mouse Y");
  if (dx == 0 && dy == 0) return false;
  // Zoomed in, the same drag turns the view less, so the aim stays as steady on screen.
  float slow = 1;
  // A camera at 30 against a normal 60 gives 0.5, so one unit of drag turns 0.7 degrees instead of
  // 1.4.
  if (eyes)
    if (const Camera* camera = eyes->GetComponent<Camera>();
        camera && normalFieldOfView > 0 && camera->fieldOfView < normalFieldOfView)
      slow = camera->fieldOfView / normalFieldOfView;
  Vec3 turned = Object().LocalEulerAngles();
  turned.y += dx * lookSpeed * slow;
  Object().SetLocalEulerAngles(turned);
  // The minus makes upward drag a negative pitch, and the clamp stops the eyes from tipping over
  // backwards.
  pitch = std::clamp(pitch - dy * lookSpeed * slow, -maxPitch, maxPitch);
  if (eyes) {
    Vec3 pitched = eyes->LocalEulerAngles();
    pitched.x = pitch;
    eyes->SetLocalEulerAngles(pitched);
  }
  return true;
}

void FpsController::BobEyes(float speed, float dt) {
  if (!eyes) return;
  const bool moving = speed > 0.5f;
  // Moves by 4 per second, so the bob takes a quarter of a second to fade in or out instead of
  // snapping.
  bob_ = std::clamp(bob_ + (moving ? dt : -dt) * 4, 0.0f, 1.0f);
  stride_ += speed * dt / 1.6f;  // a step every 0.8 m
  const float height = crouching ? crouchEyeHeight : eyeHeight;
  // The absolute sine gives one rise and fall for each whole unit of stride_ and never dips below
  // the resting height.
  const float rise =
      bob_ * bobHeight * (running ? 1.8f : 1.0f) * std::abs(std::sin(stride_ * 3.14159265f));
  Vec3 at = eyes->LocalPosition();
  at.y = height + rise;
  eyes->SetLocalPosition(at);
}

void FpsController::PlaceEyes() {
  if (eyes) {
    Vec3 at = eyes->LocalPosition();
    at.y = crouching ? crouchEyeHeight : eyeHeight;
    eyes->SetLocalPosition(at);
  }
  if (hitSphere_) {
    const float height = crouching ? crouchBodyHeight : standingBodyHeight_;
    // Physics is refreshed only on a real change; Run calls this too, often with the height
    // unchanged.
    if (hitSphere_->center.y != height) {
      hitSphere_->center.y = height;
      GetRuntime().GetPhysics().Refresh(*hitSphere_);
    }
  }
}

void FpsController::Jump() {
  // The upward speed is applied by the next Update; at the default 5 against gravity 9.81 the jump
  // peaks at roughly 1.27.
  if (body_ && body_->IsGrounded() && !crouching) verticalSpeed = jumpSpeed;
}

void FpsController::Run() {
  running = !running;
  if (running) crouching = false;
  PlaceEyes();
}

void FpsController::Crouch() {
  crouching = !crouching;
  if (crouching) running = false;
  PlaceEyes();
}

SP_DESCRIBE(FpsController, c) {
  c.Field("walkSpeed", &FpsController::walkSpeed);
  c.Field("runSpeed", &FpsController::runSpeed);
  c.Field("crouchSpeed", &FpsController::crouchSpeed);
  c.Field("jumpSpeed", &FpsController::jumpSpeed);
  c.Field("gravity", &FpsController::gravity);
  c.Field("turnSpeed", &FpsController::turnSpeed);
  c.Field("lookSpeed", &FpsController::lookSpeed);
  c.Field("maxPitch", &FpsController::maxPitch);
  c.Field("pitch", &FpsController::pitch);
  c.Field("normalFieldOfView", &FpsController::normalFieldOfView);
  c.Field("bobHeight", &FpsController::bobHeight);
  c.Field("eyes", &FpsController::eyes);
  c.Field("eyeHeight", &FpsController::eyeHeight);
  c.Field("crouchEyeHeight", &FpsController::crouchEyeHeight);
  c.Field("crouchBodyHeight", &FpsController::crouchBodyHeight);
  c.Field("running", &FpsController::running);
  c.Field("crouching", &FpsController::crouching);
  c.Field("verticalSpeed", &FpsController::verticalSpeed);
  c.Operation("Jump", &FpsController::Jump);
  c.Operation("Run", &FpsController::Run);
  c.Operation("Crouch", &FpsController::Crouch);
}

}  // namespace sp

/*
 * Keeps a tree of scene objects, each caching whether it is shown and where it stands in the
 * world. Changes travel down the tree in two ways: RefreshShown updates the shown flags at once,
 * while MarkMoved only flags world frames, which World rebuilds from the parents when they are
 * next read. Setters that take world values convert them to local ones and go through the local
 * setters, which also tell the physics world about the move.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Matrix3.h"
#include "platform/core/Runtime.h"
#include "platform/physics/CollisionWorld.h"
#include "platform/reflect/ClassInfo.h"

namespace sp {

SceneObject::SceneObject(Runtime& runtime, std::string name)
    : runtime_(runtime), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::RefreshShown() {
  const bool shown = active_ && (!parent_ || parent_->shown_);
  // Children depend on this object only through shown_, so an unchanged value ends the walk.
  if (shown == shown_) return;
  shown_ = shown;
  for (SceneObject* child : children_) child->RefreshShown();
}

void SceneObject::SetActive(bool active) {
  if (active_ == active) return;
  const bool wasShown = shown_;
  active_ = active;
  RefreshShown();
  // The whole subtree is refreshed before the runtime is told, once, for the top object. Under a
  // hidden parent active_ changes but shown_ does not, so nothing is reported.
  if (shown_ != wasShown) runtime_.OnActiveChanged(*this);
}

const SceneObject::WorldFrame& SceneObject::World() const {
  if (!worldStale_) return world_;
  WorldFrame frame = parent_ ? parent_->World() : WorldFrame{};
  const Transform& t = transform_;
  // frame still holds the parent's values here, so the local position is turned and scaled by the
  // parents but not by this object's own rotation and scale, which come below.
  frame.origin =
      frame.plain ? frame.origin + t.localPosition : frame.linear * t.localPosition + frame.origin;
  const bool rotated = t.localEulerAngles != Vec3{};
  const bool scaled = t.localScale != Vec3{1, 1, 1};
  if (rotated || scaled) {
    Matrix3 local = rotated ? Matrix3::FromEuler(t.localEulerAngles) : Matrix3{};
    // Must come before the scale is multiplied into local, so that rotation stays a pure rotation.
    if (rotated) frame.rotation = frame.rotation * local;
    if (scaled) local = local * Matrix3::Scale(t.localScale);
    frame.linear = frame.plain ? local : frame.linear * local;
    frame.plain = false;
    frame.rotated = frame.rotated || rotated;
  }
  world_ = frame;
  worldStale_ = false;
  return world_;
}

void SceneObject::MarkMoved() {
  if (worldStale_) return;
  worldStale_ = true;
  for (SceneObject* child : children_) child->MarkMoved();
}

void SceneObject::SetLocalPosition(const Vec3& position) {
  if (transform_.localPosition == position) return;  // still where it was: nothing moved
  transform_.localPosition = position;
  MarkMoved();
  runtime_.GetPhysics().World().Moved(*this);
}

void SceneObject::SetLocalEulerAngles(const Vec3& degrees) {
  if (transform_.localEulerAngles == degrees) return;  // still where it was: nothing moved
  transform_.localEulerAngles = degrees;
  MarkMoved();
  runtime_.GetPhysics().World().Moved(*this);
}

void SceneObject::SetLocalScale(const Vec3& scale) {
  if (transform_.localScale == scale) return;  // still where it was: nothing moved
  transform_.localScale = scale;
  MarkMoved();
  runtime_.GetPhysics().World().Moved(*this);
}

void SceneObject::SetParent(SceneObject* parent) {
  if (parent == parent_) return;
  // Climbs from the new parent to its root. Meeting this object would mean a loop in the tree, on
  // which World and RefreshShown could recurse without end.
  for (SceneObject* p = parent; p; p = p->parent_) {
    if (p == this) {
      runtime_.GetLog().Write("SetParent: '" + name_ + "' cannot be put under its own child '" +
                              parent->name_ + "'");
      return;
    }
  }
  const bool wasShown = shown_;
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  MarkMoved();
  runtime_.GetPhysics().World().Moved(*this);
  RefreshShown();
  if (shown_ != wasShown) runtime_.OnActiveChanged(*this);
}

SceneObject* SceneObject::Child(std::string_view name) const {
  for (SceneObject* child : children_)
    if (!child->destroyRequested_ && child->name_ == name) return child;
  return nullptr;
}

// Empty parts are skipped, so "a//b/" finds the same object as "a/b". An empty path, or one of
// slashes alone, never leaves this object and gives nullptr.
SceneObject* SceneObject::FindChild(std::string_view path) const {
  const SceneObject* at = this;
  while (at && !path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (!part.empty()) at = at->Child(part);
  }
  return const_cast<SceneObject*>(at == this ? nullptr : at);
}

Vec3 SceneObject::Position() const {
  return World().origin;
}

void SceneObject::SetPosition(const Vec3& world) {
  if (!parent_) {
    SetLocalPosition(world);
    return;
  }
  const WorldFrame& parent = parent_->World();
  // Undoes the parent's frame: with an unrotated parent at x = 10 scaled by 2, a world x of 16
  // becomes a local x of (16 - 10) / 2 = 3.
  SetLocalPosition(parent.plain ? world - parent.origin
                                : parent.linear.Inverse() * (world - parent.origin));
}

Vec3 SceneObject::EulerAngles() const {
  if (!parent_ || !parent_->World().rotated) return transform_.localEulerAngles;
  return World().rotation.ToEuler();
}

void SceneObject::SetEulerAngles(const Vec3& world) {
  if (!parent_ || !parent_->World().rotated) {
    SetLocalEulerAngles(world);
    return;
  }
  const Matrix3& parentRotation = parent_->World().rotation;
  // The transpose of a rotation matrix is its inverse, so this takes the parent's turn off the
  // wanted world rotation.
  SetLocalEulerAngles((parentRotation.Transposed() * Matrix3::FromEuler(world)).ToEuler());
}

void SceneObject::Rotate(const Vec3& degrees) {
  SetLocalEulerAngles(
      (Matrix3::FromEuler(transform_.localEulerAngles) * Matrix3::FromEuler(degrees)).ToEuler());
}

// Multiplies the local scales up the chain, axis by axis: 2 under a parent of 3 gives 6. Rotations
// in between play no part.
Vec3 SceneObject::LossyScale() const {
  Vec3 scale = transform_.localScale;
  for (const SceneObject* p = parent_; p; p = p->parent_)
    scale = scale.Scaled(p->transform_.localScale);
  return scale;
}

Vec3 SceneObject::Forward() const {
  const WorldFrame& frame = World();
  return frame.rotated ? frame.rotation * Vec3{0, 0, 1} : Vec3{0, 0, 1};
}

Vec3 SceneObject::Right() const {
  const WorldFrame& frame = World();
  return frame.rotated ? frame.rotation * Vec3{1, 0, 0} : Vec3{1, 0, 0};
}

Vec3 SceneObject::TransformPoint(const Vec3& local) const {
  const WorldFrame& frame = World();
  return frame.plain ? local + frame.origin : frame.linear * local + frame.origin;
}

void SceneObject::SendMessage(const std::string& operation, const Value& argument) {
  // Components added by a receiver do not receive this message.
  const std::size_t count = components_.size();
  // The count leaves out components appended during the loop; the second test covers a list that
  // gets shorter while a receiver runs.
  for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.destroyRequested_) continue;
    const OperationInfo* op = component.GetClass().FindOperation(operation);
    if (!op) continue;
    std::optional<std::vector<Value>> coerced = op->CoerceSingle(argument);
    if (!coerced) {
      runtime_.GetLog().Write("SendMessage " + operation + " on '" + name_ +
                              "': " + component.GetClass().name + "." + operation +
                              " does not take " + ValueToString(argument));
      continue;
    }
    op->invoke(component, *coerced);
  }
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& ref = *component;
  // The owner is set and the component stored before the runtime is told, since that can run its
  // Awake at once.
  ref.object_ = this;
  components_.push_back(std::move(component));
  runtime_.OnComponentAttached(ref);
}

}  // namespace sp

#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Matrix3.h"
#include "platform/core/Runtime.h"
#include "platform/reflect/ClassInfo.h"

namespace sp {
namespace {

// The object's placement in the world: its full linear part (rotation and scale), its pure
// rotation and its origin. `plain` marks an identity linear part, the common case, which skips
// the matrix work.
struct WorldFrame {
  Matrix3 linear;
  Matrix3 rotation;
  Vec3 origin;
  bool plain = true;
};

WorldFrame FrameOf(const SceneObject* object) {
  if (!object) return {};
  WorldFrame frame = FrameOf(object->Parent());
  const Transform& t = object->transform;
  frame.origin =
      frame.plain ? frame.origin + t.localPosition : frame.linear * t.localPosition + frame.origin;
  const bool rotated = t.localEulerAngles != Vec3{};
  const bool scaled = t.localScale != Vec3{1, 1, 1};
  if (!rotated && !scaled) return frame;
  Matrix3 local = rotated ? Matrix3::FromEuler(t.localEulerAngles) : Matrix3{};
  if (rotated) frame.rotation = frame.rotation * local;
  if (scaled) local = local * Matrix3::Scale(t.localScale);
  frame.linear = frame.plain ? local : frame.linear * local;
  frame.plain = false;
  return frame;
}

bool AnyRotated(const SceneObject* object) {
  for (; object; object = object->Parent())
    if (object->transform.localEulerAngles != Vec3{}) return true;
  return false;
}

}  // namespace

SceneObject::SceneObject(Runtime& runtime, std::string name)
    : runtime_(runtime), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::RefreshShown() {
  const bool shown = active_ && (!parent_ || parent_->shown_);
  if (shown == shown_) return;
  shown_ = shown;
  for (SceneObject* child : children_) child->RefreshShown();
}

void SceneObject::SetActive(bool active) {
  if (active_ == active) return;
  const bool wasShown = shown_;
  active_ = active;
  RefreshShown();
  if (shown_ != wasShown) runtime_.OnActiveChanged(*this);
}

void SceneObject::SetParent(SceneObject* parent) {
  if (parent == parent_) return;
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
  RefreshShown();
  if (shown_ != wasShown) runtime_.OnActiveChanged(*this);
}

SceneObject* SceneObject::Child(std::string_view name) const {
  for (SceneObject* child : children_)
    if (!child->destroyRequested_ && child->name_ == name) return child;
  return nullptr;
}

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
  return FrameOf(this).origin;
}

void SceneObject::SetPosition(const Vec3& world) {
  if (!parent_) {
    transform.localPosition = world;
    return;
  }
  WorldFrame parent = FrameOf(parent_);
  transform.localPosition = parent.linear.Inverse() * (world - parent.origin);
}

Vec3 SceneObject::EulerAngles() const {
  if (!AnyRotated(parent_)) return transform.localEulerAngles;
  return FrameOf(this).rotation.ToEuler();
}

void SceneObject::SetEulerAngles(const Vec3& world) {
  if (!AnyRotated(parent_)) {
    transform.localEulerAngles = world;
    return;
  }
  Matrix3 parentRotation = FrameOf(parent_).rotation;
  transform.localEulerAngles = (parentRotation.Transposed() * Matrix3::FromEuler(world)).ToEuler();
}

void SceneObject::Rotate(const Vec3& degrees) {
  transform.localEulerAngles =
      (Matrix3::FromEuler(transform.localEulerAngles) * Matrix3::FromEuler(degrees)).ToEuler();
}

Vec3 SceneObject::LossyScale() const {
  Vec3 scale = transform.localScale;
  for (const SceneObject* p = parent_; p; p = p->parent_)
    scale = scale.Scaled(p->transform.localScale);
  return scale;
}

Vec3 SceneObject::Forward() const {
  return FrameOf(this).rotation * Vec3{0, 0, 1};
}

Vec3 SceneObject::Right() const {
  return FrameOf(this).rotation * Vec3{1, 0, 0};
}

Vec3 SceneObject::TransformPoint(const Vec3& local) const {
  WorldFrame frame = FrameOf(this);
  return frame.linear * local + frame.origin;
}

void SceneObject::SendMessage(const std::string& operation, const Value& argument) {
  // Components added by a receiver do not receive this message.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.destroyRequested_) continue;
    const OperationInfo* op = component.GetClass().FindOperation(operation);
    if (!op) continue;
    std::optional<Value> coerced = op->Coerce(argument);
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
  ref.object_ = this;
  components_.push_back(std::move(component));
  runtime_.OnComponentAttached(ref);
}

}  // namespace sp

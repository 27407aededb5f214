#pragma once
// An object of a scene: a name, a tag, an own active flag, a parent, a transform, an optional UI
// rectangle and any number of components. It is shown when it and all its parents are active.
// Objects are created and destroyed through the Runtime.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Matrix3.h"
#include "platform/core/PoolAllocator.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Value.h"
#include "platform/ui/UiRect.h"

namespace sp {

class Runtime;

class SceneObject : public Tracked {
 public:
  // The lists an object keeps of its children and its components.
  template <class T>
  using List = std::vector<T, PoolAllocator<T>>;

  SceneObject(Runtime& runtime, std::string name);
  ~SceneObject() override;

  Runtime& GetRuntime() const { return runtime_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  bool ActiveSelf() const { return active_; }
  // Shown: this object and all its parents are active.
  bool ActiveInHierarchy() const { return shown_; }
  // Changes the own active flag; objects that become shown get their pending Awake and OnEnable,
  // objects that become hidden get OnDisable and lose their routines.
  void SetActive(bool active);

  SceneObject* Parent() const { return parent_; }
  // This object is `root` or lies somewhere under it.
  bool IsInside(const SceneObject& root) const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (o == &root) return true;
    return false;
  }
  // Moves the object under another parent (nullptr: a root), keeping its local transform.
  void SetParent(SceneObject* parent);
  const List<SceneObject*>& Children() const { return children_; }
  // The direct child with that name, shown or not.
  SceneObject* Child(std::string_view name) const;
  // Walks "a/b/c" down through children by name, shown or not.
  SceneObject* FindChild(std::string_view path) const;

  // The local placement. World values are cached and recomputed only after the object or one of
  // its parents moved, turned or scaled, so the local values are set through these calls.
  const Vec3& LocalPosition() const { return transform_.localPosition; }
  void SetLocalPosition(const Vec3& position);
  const Vec3& LocalEulerAngles() const { return transform_.localEulerAngles; }
  void SetLocalEulerAngles(const Vec3& degrees);
  const Vec3& LocalScale() const { return transform_.localScale; }
  void SetLocalScale(const Vec3& scale);

  Vec3 Position() const;  // world position
  void SetPosition(const Vec3& world);
  // World rotation, degrees: the local angles as set when no parent is rotated, else each angle
  // in [0, 360).
  Vec3 EulerAngles() const;
  void SetEulerAngles(const Vec3& world);
  // Turns the object about its own axes by these angles in degrees (applied Z, then X, then Y,
  // like Euler angles), after the rotation it has.
  void Rotate(const Vec3& degrees);
  Vec3 LossyScale() const;
  // The world direction of the object's local +z axis.
  Vec3 Forward() const;
  Vec3 Right() const;
  // Local point to world.
  Vec3 TransformPoint(const Vec3& local) const;

  // Where the object sits on screen, for UI objects.
  std::optional<UiRect> rect;

  // Adds a component; on an object that is already shown (outside a scene build) its Awake and
  // OnEnable run at once.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) out.push_back(t);
    return out;
  }
  // This object's first component of type T, or the first in its children, depth first.
  template <class T>
  T* GetComponentInChildren(bool includeHidden = false) const {
    if (includeHidden || ActiveInHierarchy())
      if (T* t = GetComponent<T>()) return t;
    for (SceneObject* child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeHidden)) return t;
    return nullptr;
  }
  const List<std::unique_ptr<Component>>& Components() const { return components_; }

  // Calls the bound operation of that name on every component of this object that has one
  // (through the class table); no receiver is fine.
  void SendMessage(const std::string& operation, const Value& argument = {});

  bool IsDestroyRequested() const { return destroyRequested_; }

 private:
  friend class Runtime;
  void Attach(std::unique_ptr<Component> component);
  // Recomputes the cached shown state of this object and, where it changed, of its children.
  void RefreshShown();

  // The object's placement in the world: its full linear part (rotation and scale), its pure
  // rotation and its origin. `plain` marks an identity linear part (the common case, which skips
  // the matrix work); `rotated` marks a turn in this object or a parent.
  struct WorldFrame {
    Matrix3 linear;
    Matrix3 rotation;
    Vec3 origin;
    bool plain = true;
    bool rotated = false;
  };
  // The cached world frame, recomputed first when stale.
  const WorldFrame& World() const;
  // Marks the world frame of this object and of its descendants stale. A stale object's
  // descendants are always stale too, so the walk stops at objects already marked.
  void MarkMoved();

  Runtime& runtime_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_ = true;
  bool shown_ = true;  // active_ and every parent shown; kept up to date by RefreshShown
  bool destroyRequested_ = false;
  bool surviveLoads_ = false;
  SceneObject* parent_ = nullptr;
  List<SceneObject*> children_;
  Transform transform_;
  mutable WorldFrame world_;
  mutable bool worldStale_ = true;
  List<std::unique_ptr<Component>> components_;
};

}  // namespace sp

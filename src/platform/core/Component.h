#pragma once
// Base of every behaviour attached to a scene object. The runtime calls the hooks at fixed
// moments (see Runtime.h for the frame order):
//   Awake      when the object is first shown (at scene load for shown objects, at the first
//              activation for objects that start hidden, at once for a template copy);
//   OnEnable / OnDisable   when the component's shown-and-enabled state changes;
//   Start      once, before the first Update (all Awakes of a scene load run before any Start);
//   Update, FixedUpdate, LateUpdate   every frame / physics step while shown and enabled;
//   OnTriggerEnter   when a moving body enters a trigger collider of this object (or this
//              object's body enters a trigger); disabled components hear of it too, so that
//              they can switch themselves on;
//   OnDrag     a drag with the pointer over this object (pixel position, origin bottom-left);
//   OnDestroy  when the component is destroyed (with its object or on its own).
#include <cstdint>
#include <functional>
#include <type_traits>

#include "platform/core/Tracked.h"
#include "platform/time/Routine.h"

namespace sp {

class ClassInfo;
class Collider;
class Runtime;
class SceneObject;

class Component : public Tracked {
 public:
  ~Component() override = default;

  // The class-table entry of the concrete class (SP_COMPONENT provides it).
  virtual const ClassInfo& GetClass() const = 0;

  // The per-frame hooks that the concrete class (or a base between it and Component) gives a body
  // of its own; SP_COMPONENT (or SP_FRAME_HOOKS) tells, and without either every pass visits the
  // component. Each per-frame pass visits only the components that have its hook, so the many
  // that update nothing (texts, pictures, colliders) cost nothing per frame.
  enum FrameHook : unsigned { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4 };
  virtual unsigned FrameHooks() const { return kUpdate | kFixedUpdate | kLateUpdate; }

  SceneObject& Object() const { return *object_; }
  Runtime& GetRuntime() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object shown.
  bool IsActiveAndEnabled() const;
  // Counts up over the components of a runtime as they are attached: the order of the per-frame
  // hooks.
  std::uint64_t CreationOrder() const { return creationOrder_; }

  // Starts a routine owned by this component. The code before its first wait runs now. On a
  // hidden object this writes an error line to the log and runs nothing.
  void StartRoutine(Routine routine);
  // Stops every routine of this component.
  void StopAllRoutines();
  // Calls fn after `seconds` of game time; survives disabling and hiding, dies with the owner.
  void Invoke(std::function<void()> fn, double seconds);
  void CancelInvoke();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnDrag(float /*x*/, float /*y*/) {}
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class Runtime;
  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  // Lifecycle bookkeeping owned by the runtime.
  bool awoken_ = false;
  bool started_ = false;
  bool startPending_ = false;
  bool enabledHookState_ = false;  // whether OnEnable was the last of the two hooks called
  bool destroyRequested_ = false;
  long firstUpdateFrame_ = 0;  // the first frame whose Update this component may get
  std::uint64_t creationOrder_ = 0;
  // What the physics steps need to know of the component, told once when it is attached.
  bool collider_ = false;
  bool bodyPart_ = false;  // a rigid body or a character controller
  bool controller_ = false;
};

}  // namespace sp

// Inside a component class declaration: tells the runtime which per-frame hooks the class has (a
// hook that only Component declares names a member of Component). Part of SP_COMPONENT; a class
// that gives its class-table entry by hand uses it on its own.
#define SP_FRAME_HOOKS(Type)                                                                \
  unsigned FrameHooks() const override {                                                    \
    using Base = ::sp::Component;                                                           \
    using Hook = void (Base::*)();                                                          \
    return (std::is_same_v<decltype(&Type::Update), Hook> ? 0u : Base::kUpdate) |           \
           (std::is_same_v<decltype(&Type::FixedUpdate), Hook> ? 0u : Base::kFixedUpdate) | \
           (std::is_same_v<decltype(&Type::LateUpdate), Hook> ? 0u : Base::kLateUpdate);    \
  }

// Inside a component class declaration: gives the class its class-table entry and tells the
// runtime which per-frame hooks it has.
#define SP_COMPONENT(Type)                           \
 public:                                             \
  static const ::sp::ClassInfo& Class();             \
  const ::sp::ClassInfo& GetClass() const override { \
    return Class();                                  \
  }                                                  \
  SP_FRAME_HOOKS(Type)                               \
                                                     \
 private:

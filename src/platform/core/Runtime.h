#pragma once
// The game runtime: owns the objects of the active scene and the surviving ones, runs frames,
// keeps time, schedules routines and delayed calls, loads scenes and templates, and gives the
// game its services. One frame, in this order:
//   1. input of the frame is sampled (touches, keys, pointer, axes; drags are delivered);
//   2. physics steps of fixedDeltaTime of game time, as many as the scaled time allows (none
//      while the time scale is 0): FixedUpdate, then trigger contacts;
//   3. pending Starts, then Update of every shown, enabled component, in creation order;
//   4. routines and delayed calls that are due, in the order they became due;
//   5. LateUpdate;
//   6. end of frame: Start of components that became shown during this frame, deferred
//      destroys, then a requested scene load (the store saves, then the new scene's objects are
//      created; their Start and first Update come in the next frame); last the store saves what
//      changed when its last save is half a second old (SettingsStore::EndOfFrame).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Vec3.h"
#include "platform/device/Input.h"
#include "platform/device/Random.h"
#include "platform/media/AudioService.h"
#include "platform/physics/Physics.h"
#include "platform/render/RenderSettings.h"
#include "platform/time/GameTime.h"
#include "platform/time/Routine.h"

namespace sp {

class Collider;
class Device;
class Log;
class SettingsStore;

class Runtime {
 public:
  using SceneBuilder = std::function<void(Runtime&)>;
  // A template builds one root object (with children and components) and returns it.
  using TemplateBuilder = std::function<SceneObject&(Runtime&)>;

  Runtime(SettingsStore& store, Device& device, Log& log);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime of this thread (the last one constructed and not yet destroyed). Code that is not
  // a component (a button binding whose target is gone) reaches its services through it.
  static Runtime& Current();
  static bool HasCurrent();

  // --- services ---
  SettingsStore& Store() const { return store_; }
  Device& GetDevice() const { return device_; }
  Log& GetLog() const { return log_; }
  Input& GetInput() { return input_; }
  Random& GetRandom() { return random_; }
  AudioService& Audio() { return audio_; }
  Physics& GetPhysics() { return physics_; }
  GameTime& Time() { return time_; }
  const GameTime& Time() const { return time_; }
  RenderSettings& Render() { return render_; }
  const RenderSettings& Render() const { return render_; }
  // Further services (ad SDKs, notifications, messaging) by type; nullptr when not provided.
  template <class S>
  void Provide(S* service) {
    services_[std::type_index(typeid(S))] = service;
  }
  template <class S>
  S* Service() const {
    auto it = services_.find(std::type_index(typeid(S)));
    return it == services_.end() ? nullptr : static_cast<S*>(it->second);
  }

  // --- scenes and templates ---
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const;
  // Asks for a scene load at the end of this frame. An unknown name logs a clear line and
  // changes nothing.
  void LoadScene(const std::string& name);
  // Loads a scene at once, between frames (the first scene at launch, the scenario runner).
  // Returns false (and logs) for an unknown name. Asked for during a frame or from a running
  // routine, it waits for the end of the frame like LoadScene.
  bool LoadSceneNow(const std::string& name);
  const std::string& ActiveScene() const { return activeScene_; }
  // How many scene loads have happened: a delayed action meant for the scene it was started in
  // can tell whether that scene still runs (a reload of the same scene counts too).
  std::uint64_t SceneLoads() const { return sceneLoads_; }
  void RegisterTemplate(const std::string& name, TemplateBuilder builder);
  // Builds a copy of a template at a world position and rotation; its Awakes run at once.
  // Returns nullptr (and logs) for an unknown template.
  SceneObject* Instantiate(const std::string& templateName, const Vec3& position,
                           const Vec3& eulerAngles);
  // Runs `build` as a scene is built: the Awakes of what it attaches to shown objects wait until
  // it has returned, then run in creation order, so a builder sets fields after AddComponent. For
  // parts of a scene built only when they are first shown.
  void Build(const std::function<void()>& build);

  // --- objects ---
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  // Destroys the object with its children at the end of the frame; handles to them read empty
  // from now on.
  void Destroy(SceneObject& object);
  void Destroy(Component& component);
  // Marks a root object to survive scene loads (with its children).
  void DontDestroyOnLoad(SceneObject& object);
  // A shown object by name; "a/b" walks from a shown root named a to its child b.
  SceneObject* Find(std::string_view path) const;
  SceneObject* FindWithTag(std::string_view tag) const;
  std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
  // The first component of type T on a shown object, in creation order.
  template <class T>
  T* FindObjectOfType() const {
    // The shown test first: it is a flag, the type test is not.
    for (Component* c : components_)
      if (c->Object().ActiveInHierarchy())
        if (auto* t = dynamic_cast<T*>(c); t && t->IsAlive()) return t;
    return nullptr;
  }
  // Every living component, in creation order.
  const std::vector<Component*>& AllComponents() const { return components_; }
  // Every mesh renderer, light, camera and model preview not yet freed, in creation order (what
  // a renderer draws from; the ones asked to be destroyed read IsAlive() false).
  const std::vector<Component*>& AllDrawables() const;
  // Every collider not yet freed, in creation order (the ones asked to be destroyed read
  // IsAlive() false).
  const std::vector<Collider*>& AllColliders() const;
  // The colliders whose enabled hook is on (awake, enabled, on a shown object), in creation
  // order; what ray casts and trigger contacts look at.
  const std::vector<Collider*>& ShownColliders() const;
  // Living root objects, in creation order.
  std::vector<SceneObject*> Roots() const;

  // The waits a routine resumes after: game time, real time, the next frame.
  enum class WaitKind { GameTime, RealTime, NextFrame };

  // --- frames ---
  // Runs one frame that took `realSeconds` of real time.
  void Frame(double realSeconds);
  // The application lost or regained focus, was paused or is quitting: the store saves.
  void ApplicationPause(bool paused);
  void ApplicationFocus(bool focused);
  void ApplicationQuit();

 private:
  // The runtime's own entry points. Game code does not reach them: components, objects and
  // routines call them from their own operations (StartRoutine, SetActive, co_await ...), and
  // the scenario runner sets its `config` overrides through RuntimeHooks (platform/headless).
  friend class Component;
  friend class SceneObject;
  friend struct Seconds;
  friend struct RealSeconds;
  friend struct NextFrame;
  friend class RuntimeHooks;

  void OnComponentAttached(Component& component);
  void OnActiveChanged(SceneObject& object);
  void OnEnabledChanged(Component& component);
  void StartRoutine(Component& owner, Routine routine);
  void StopRoutines(Component& owner);
  void Invoke(Component& owner, std::function<void()> fn, double seconds);
  void CancelInvoke(Component& owner);
  void ScheduleResume(Routine::HandleType routine, WaitKind kind, double seconds);
  struct Impl;
  std::unique_ptr<Impl> impl_;

  SettingsStore& store_;
  Device& device_;
  Log& log_;
  Input input_;
  Random random_;
  AudioService audio_;
  Physics physics_;
  GameTime time_;
  RenderSettings render_;
  std::unordered_map<std::type_index, void*> services_;
  std::string activeScene_;
  std::uint64_t sceneLoads_ = 0;
  std::vector<Component*> components_;
  std::function<void(Component&)> beforeAwake_;
  Runtime* previous_ = nullptr;
};

}  // namespace sp

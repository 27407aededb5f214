#include "platform/core/Runtime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "platform/core/ComponentList.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelPreview.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Scheduler.h"

namespace sp {
namespace {

thread_local Runtime* tCurrent = nullptr;

std::string Describe(const Component& c) {
  return c.GetClass().name + " on '" + c.Object().Name() + "'";
}

}  // namespace

// The runtime's private state and the lifecycle machinery behind the public calls.
struct Runtime::Impl {
  explicit Impl(Runtime& runtime) : rt(runtime), scheduler(runtime.time_) {}

  Runtime& rt;
  std::unordered_map<std::string, SceneBuilder> scenes;
  std::unordered_map<std::string, TemplateBuilder> templates;
  std::vector<std::unique_ptr<SceneObject>> objects;  // creation order
  Scheduler scheduler;

  int buildDepth = 0;  // > 0 while a scene or template is being built: Awakes wait
  std::vector<Handle<Component>> pendingAwakes;
  std::vector<Handle<Component>> pendingStarts, startBatch;
  std::vector<SceneObject*> destroyObjects;
  std::vector<Component*> destroyComponents;
  std::optional<std::string> pendingScene;
  bool inFrame = false;
  double physicsAccumulator = 0;

  // Trigger contacts of the last physics step: (moving body object, trigger collider).
  struct Contact {
    HandleId body, trigger;
    bool operator<(const Contact& o) const {
      auto key = [](const Contact& c) {
        return std::tuple(c.body.index, c.body.generation, c.trigger.index, c.trigger.generation);
      };
      return key(*this) < key(o);
    }
  };
  std::vector<Contact> contacts, contactsNow;
  std::vector<Collider*> colliders;  // every collider, in creation order
  // What each class of component is to the physics steps, found once per class: a type test
  // per attached component costs more than the rest of attaching it.
  enum class PhysicsRole : unsigned char { kNone, kCollider, kController, kRigidbody };
  std::unordered_map<const ClassInfo*, PhysicsRole> physicsRoles;

  PhysicsRole RoleOf(Component& component) {
    auto [at, added] = physicsRoles.try_emplace(&component.GetClass(), PhysicsRole::kNone);
    if (added) {
      if (dynamic_cast<Collider*>(&component))
        at->second = PhysicsRole::kCollider;
      else if (dynamic_cast<CharacterController*>(&component))
        at->second = PhysicsRole::kController;
      else if (dynamic_cast<Rigidbody*>(&component))
        at->second = PhysicsRole::kRigidbody;
    }
    return at->second;
  }
  // Every mesh renderer, light, camera and model preview, in creation order: what the renderer
  // looks at each frame, so that it need not test the type of every component. Which classes
  // those are is found once per class.
  std::vector<Component*> drawables;
  std::unordered_map<const ClassInfo*, bool> drawableClasses;

  bool IsDrawable(Component& component) {
    auto [at, added] = drawableClasses.try_emplace(&component.GetClass(), false);
    if (added)
      at->second = dynamic_cast<MeshRenderer*>(&component) || dynamic_cast<Light*>(&component) ||
                   dynamic_cast<Camera*>(&component) || dynamic_cast<ModelPreview*>(&component);
    return at->second;
  }
  std::vector<SceneObject*> bodies;  // scratch lists of one physics step
  std::vector<Collider*> triggers;

  // What the per-frame passes and the physics steps visit: of the components whose enabled
  // hook is on (awake, enabled, shown), those with each per-frame hook, the colliders and the
  // moving bodies' parts (rigid bodies and character controllers).
  ComponentList<Component> updaters, fixedUpdaters, lateUpdaters;
  ComponentList<Collider> shownColliders;
  ComponentList<Component> shownBodyParts;
  std::uint64_t nextCreationOrder = 1;

  long Frame() const { return rt.time_.frameCount; }

  // --- lifecycle ---

  void Awake(Component& c) {
    if (c.awoken_ || c.destroyRequested_) return;
    c.awoken_ = true;
    if (rt.beforeAwake_) rt.beforeAwake_(c);
    c.Awake();
    RefreshEnabled(c);
  }

  // Fires OnEnable or OnDisable when the shown-and-enabled state differs from the last hook.
  void RefreshEnabled(Component& c) {
    if (!c.awoken_ || c.destroyRequested_) return;
    bool want = c.enabled_ && c.Object().ActiveInHierarchy();
    if (want == c.enabledHookState_) return;
    c.enabledHookState_ = want;
    List(c, want);
    if (want) {
      c.OnEnable();
      PendStart(c);
    } else {
      c.OnDisable();
    }
  }

  // Puts a component on the lists of what frames visit, or takes it off.
  void List(Component& c, bool on) {
    // A class's hooks never change, so a component is only ever in the lists of its hooks.
    const unsigned hooks = c.FrameHooks();
    if (hooks & Component::kUpdate) Place(updaters, c, on);
    if (hooks & Component::kFixedUpdate) Place(fixedUpdaters, c, on);
    if (hooks & Component::kLateUpdate) Place(lateUpdaters, c, on);
    if (c.collider_) Place(shownColliders, static_cast<Collider&>(c), on);
    if (c.bodyPart_) Place(shownBodyParts, c, on);
  }

  template <class T>
  static void Place(ComponentList<T>& list, T& c, bool on) {
    if (on)
      list.Add(c);
    else
      list.Remove(c);
  }

  void PendStart(Component& c) {
    if (c.started_ || c.startPending_) return;
    c.startPending_ = true;
    c.firstUpdateFrame_ = Frame() + 1;
    pendingStarts.emplace_back(&c);
  }

  // Runs pending Starts; with onlyReady, only those due before this frame's Update.
  void RunStarts(bool onlyReady) {
    startBatch.swap(pendingStarts);
    for (const Handle<Component>& h : startBatch) {
      Component* c = h.Get();
      if (!c || !c->startPending_) continue;
      if (onlyReady && c->firstUpdateFrame_ > Frame()) {
        pendingStarts.push_back(h);
        continue;
      }
      c->startPending_ = false;
      if (c->started_ || !c->IsActiveAndEnabled()) continue;  // pends again when shown/enabled
      c->started_ = true;
      c->Start();
    }
    startBatch.clear();
  }

  bool Ready(const Component& c) const {
    return c.started_ && c.enabled_ && !c.destroyRequested_ && c.firstUpdateFrame_ <= Frame() &&
           c.Object().ActiveInHierarchy();
  }

  // Calls a per-frame hook on every ready component, in creation order. Components created
  // meanwhile wait for the next frame; one that a hook enables or shows further on in the order
  // gets its call in this pass, one that a hook disables or hides does not.
  void RunPass(const ComponentList<Component>& list, void (Component::*hook)()) {
    const std::uint64_t limit = nextCreationOrder;
    const std::vector<Component*>& items = list.Items();
    for (std::size_t i = 0; i < items.size();) {
      Component* c = items[i];
      const std::uint64_t order = c->creationOrder_;
      if (order >= limit) break;
      const std::uint64_t changes = list.Changes();
      if (Ready(*c)) (c->*hook)();
      i = list.Changes() == changes ? i + 1 : list.After(order);
    }
  }

  void FlushAwakes() {
    std::vector<Handle<Component>> list;
    list.swap(pendingAwakes);
    for (const Handle<Component>& h : list)
      if (Component* c = h.Get(); c && c->Object().ActiveInHierarchy()) Awake(*c);
  }

  template <class Build>
  void Built(Build&& build) {
    ++buildDepth;
    build();
    if (--buildDepth == 0) FlushAwakes();
  }

  // --- destroying ---

  void MarkComponent(Component& c) {
    if (c.destroyRequested_) return;
    c.destroyRequested_ = true;
    c.Untrack();
    scheduler.Stop(c);
    scheduler.CancelInvoke(c);
  }

  void MarkObject(SceneObject& o) {
    if (o.destroyRequested_) return;
    o.destroyRequested_ = true;
    o.Untrack();
    destroyObjects.push_back(&o);
    for (auto& c : o.components_) MarkComponent(*c);
    for (SceneObject* child : o.children_) MarkObject(*child);
  }

  // Runs the disabled and destroyed hooks of everything asked to be destroyed (and of whatever
  // those hooks destroy in turn), then frees it all.
  void ProcessDestroys() {
    if (destroyObjects.empty() && destroyComponents.empty()) return;
    std::vector<SceneObject*> touched;  // living objects that lose single components
    std::vector<SceneObject*> objs;
    std::vector<Component*> comps, batch;
    while (!destroyObjects.empty() || !destroyComponents.empty()) {
      objs.clear();
      comps.clear();
      batch.clear();
      objs.swap(destroyObjects);
      comps.swap(destroyComponents);
      for (SceneObject* o : objs)
        for (auto& c : o->components_) batch.push_back(c.get());
      for (Component* c : comps) {
        if (c->Object().destroyRequested_) continue;  // goes with its object
        batch.push_back(c);
        touched.push_back(&c->Object());
      }
      for (Component* c : batch) {
        if (!c->enabledHookState_) continue;
        c->enabledHookState_ = false;
        List(*c, false);
        c->OnDisable();
      }
      for (Component* c : batch)
        if (c->awoken_) c->OnDestroy();
    }
    auto gone = [](const Component* c) { return c->destroyRequested_; };
    std::erase_if(rt.components_, gone);
    std::erase_if(colliders, gone);
    std::erase_if(drawables, gone);
    for (SceneObject* o : touched)
      if (!o->destroyRequested_)
        std::erase_if(o->components_, [](const auto& c) { return c->destroyRequested_; });
    for (auto& o : objects)
      if (o->destroyRequested_ && o->parent_ && !o->parent_->destroyRequested_)
        std::erase(o->parent_->children_, o.get());
    std::erase_if(objects, [](const auto& o) { return o->destroyRequested_; });
  }

  void DoLoad(const std::string& name) {
    for (auto& o : objects)
      if (!o->parent_ && !o->surviveLoads_) MarkObject(*o);
    ProcessDestroys();
    // What the scene left behind is saved before the next one starts.
    rt.store_.Save();
    rt.activeScene_ = name;
    ++rt.sceneLoads_;
    SceneBuilder builder = scenes.at(name);
    Built([&] { builder(rt); });
  }

  // --- physics ---

  void PhysicsStep() {
    RunPass(fixedUpdaters, &Component::FixedUpdate);
    TriggerContacts();
  }

  static bool Usable(const Component& c) {
    return c.enabled_ && !c.destroyRequested_ && c.Object().ActiveInHierarchy();
  }

  void TriggerContacts() {
    bodies.clear();
    for (Component* c : shownBodyParts.Items())
      if (c->awoken_ && Usable(*c) &&
          std::find(bodies.begin(), bodies.end(), &c->Object()) == bodies.end())
        bodies.push_back(&c->Object());
    if (bodies.empty()) {
      contacts.clear();
      return;
    }
    CollisionWorld& world = rt.physics_.World();
    contactsNow.clear();
    for (SceneObject* body : bodies) {
      Collider* bodyCollider;
      if (!world.TriggersTouching(*body, triggers, bodyCollider)) continue;
      for (Collider* trigger : triggers) {
        if (&trigger->Object() == body || !trigger->awoken_) continue;
        Contact contact{body->Id(), trigger->Id()};
        contactsNow.push_back(contact);
        if (!std::binary_search(contacts.begin(), contacts.end(), contact))
          Enter(contact, bodyCollider);
      }
    }
    std::sort(contactsNow.begin(), contactsNow.end());  // for the lookups of the next step
    contacts.swap(contactsNow);
  }

  // Reports one entry to the trigger's object (with the body's collider, when it has one) and to
  // the body's object (with the trigger).
  static void Enter(const Contact& contact, Collider* bodyColliderAtStart) {
    Handle<Collider> bodyCollider(bodyColliderAtStart);
    if (auto* trigger = static_cast<Collider*>(Tracked::Resolve(contact.trigger));
        trigger && bodyCollider)
      Deliver(trigger->Object(), *bodyCollider);
    auto* body = static_cast<SceneObject*>(Tracked::Resolve(contact.body));
    auto* trigger = static_cast<Collider*>(Tracked::Resolve(contact.trigger));
    if (body && trigger) Deliver(*body, *trigger);
  }

  static void Deliver(SceneObject& object, Collider& other) {
    Handle<Collider> otherHandle(&other);
    const std::size_t count = object.components_.size();
    for (std::size_t i = 0; i < count && i < object.components_.size(); ++i) {
      Component& c = *object.components_[i];
      if (!c.awoken_ || c.destroyRequested_ || !otherHandle) continue;
      c.OnTriggerEnter(*otherHandle);
    }
  }

  void DeliverDrags(const std::vector<Input::DragEvent>& drags) {
    for (const Input::DragEvent& drag : drags) {
      SceneObject* target = drag.target.Get();
      if (!target || !target->ActiveInHierarchy()) continue;
      const std::size_t count = target->components_.size();
      for (std::size_t i = 0; i < count && i < target->components_.size(); ++i) {
        Component& c = *target->components_[i];
        if (c.awoken_ && Usable(c)) c.OnDrag(drag.x, drag.y);
      }
    }
  }

  void EndOfFrame() {
    while (!pendingStarts.empty()) RunStarts(false);
    ProcessDestroys();
    if (pendingScene) {
      std::string name = std::move(*pendingScene);
      pendingScene.reset();
      DoLoad(name);
    }
  }
};

Runtime::Runtime(SettingsStore& store, Device& device, Log& log)
    : store_(store), device_(device), log_(log), physics_() {
  impl_ = std::make_unique<Impl>(*this);
  previous_ = tCurrent;
  tCurrent = this;
  // The store spaces its saves by the game's real time.
  store_.SetClock([this] { return time_.unscaledTime; });
}

Runtime::~Runtime() {
  impl_->scheduler.Clear();
  components_.clear();
  impl_->colliders.clear();
  impl_->drawables.clear();
  impl_->updaters.Clear();
  impl_->fixedUpdaters.Clear();
  impl_->lateUpdaters.Clear();
  impl_->shownColliders.Clear();
  impl_->shownBodyParts.Clear();
  impl_->objects.clear();
  store_.SetClock(nullptr);
  if (tCurrent == this) tCurrent = previous_;
}

Runtime& Runtime::Current() {
  if (!tCurrent) {
    std::fprintf(stderr, "Runtime::Current: no runtime exists on this thread\n");
    std::abort();
  }
  return *tCurrent;
}

bool Runtime::HasCurrent() {
  return tCurrent != nullptr;
}

// --- scenes and templates ---

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) {
  impl_->scenes[name] = std::move(builder);
}

bool Runtime::HasScene(const std::string& name) const {
  return impl_->scenes.contains(name);
}

void Runtime::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    log_.Write("LoadScene: there is no scene named '" + name + "'; staying in '" + activeScene_ +
               "'");
    return;
  }
  impl_->pendingScene = name;
}

bool Runtime::LoadSceneNow(const std::string& name) {
  if (!HasScene(name)) {
    log_.Write("LoadScene: there is no scene named '" + name + "'; staying in '" + activeScene_ +
               "'");
    return false;
  }
  if (impl_->inFrame || impl_->scheduler.Executing() || impl_->buildDepth > 0) {
    impl_->pendingScene = name;  // objects in use now must live to the end of the frame
    return true;
  }
  impl_->pendingScene.reset();
  impl_->DoLoad(name);
  return true;
}

void Runtime::RegisterTemplate(const std::string& name, TemplateBuilder builder) {
  impl_->templates[name] = std::move(builder);
}

SceneObject* Runtime::Instantiate(const std::string& templateName, const Vec3& position,
                                  const Vec3& eulerAngles) {
  auto it = impl_->templates.find(templateName);
  if (it == impl_->templates.end()) {
    log_.Write("Instantiate: there is no template named '" + templateName + "'");
    return nullptr;
  }
  TemplateBuilder builder = it->second;
  SceneObject* root = nullptr;
  impl_->Built([&] {
    root = &builder(*this);
    root->SetPosition(position);
    root->SetEulerAngles(eulerAngles);
  });
  return root;
}

void Runtime::Build(const std::function<void()>& build) {
  impl_->Built(build);
}

// --- objects ---

SceneObject& Runtime::CreateObject(std::string name, SceneObject* parent) {
  auto object = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& ref = *object;
  impl_->objects.push_back(std::move(object));
  if (parent) {
    ref.parent_ = parent;
    parent->children_.push_back(&ref);
    ref.RefreshShown();
    if (parent->destroyRequested_) impl_->MarkObject(ref);
  }
  return ref;
}

void Runtime::Destroy(SceneObject& object) {
  impl_->MarkObject(object);
}

void Runtime::Destroy(Component& component) {
  if (component.destroyRequested_) return;
  impl_->MarkComponent(component);
  impl_->destroyComponents.push_back(&component);
}

void Runtime::DontDestroyOnLoad(SceneObject& object) {
  if (object.parent_) {
    log_.Write("DontDestroyOnLoad: '" + object.Name() + "' is not a root object (its parent is '" +
               object.parent_->Name() + "'); it goes with its scene");
    return;
  }
  object.surviveLoads_ = true;
}

namespace {

bool Visible(const SceneObject& o) {
  return !o.IsDestroyRequested() && o.ActiveInHierarchy();
}

}  // namespace

SceneObject* Runtime::Find(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  std::size_t slash = path.find('/');
  if (slash == std::string_view::npos) {
    for (auto& o : impl_->objects)
      if (Visible(*o) && o->Name() == path) return o.get();
    return nullptr;
  }
  std::string_view rootName = path.substr(0, slash), rest = path.substr(slash + 1);
  for (auto& o : impl_->objects) {
    if (o->Parent() || !Visible(*o) || o->Name() != rootName) continue;
    if (SceneObject* found = o->FindChild(rest); found && Visible(*found)) return found;
  }
  return nullptr;
}

SceneObject* Runtime::FindWithTag(std::string_view tag) const {
  for (auto& o : impl_->objects)
    if (Visible(*o) && o->Tag() == tag) return o.get();
  return nullptr;
}

std::vector<SceneObject*> Runtime::FindAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> found;
  for (auto& o : impl_->objects)
    if (Visible(*o) && o->Tag() == tag) found.push_back(o.get());
  return found;
}

const std::vector<Collider*>& Runtime::AllColliders() const {
  return impl_->colliders;
}

const std::vector<Component*>& Runtime::AllDrawables() const {
  return impl_->drawables;
}

const std::vector<Collider*>& Runtime::ShownColliders() const {
  return impl_->shownColliders.Items();
}

std::vector<SceneObject*> Runtime::Roots() const {
  std::vector<SceneObject*> roots;
  for (auto& o : impl_->objects)
    if (!o->Parent() && !o->IsDestroyRequested()) roots.push_back(o.get());
  return roots;
}

// --- frames ---

void Runtime::Frame(double realSeconds) {
  Impl& impl = *impl_;
  if (realSeconds < 0) realSeconds = 0;
  double scale = time_.timeScale > 0 ? time_.timeScale : 0.0;
  double scaled = realSeconds * scale;
  impl.inFrame = true;
  ++time_.frameCount;
  time_.unscaledDeltaTime = static_cast<float>(realSeconds);
  time_.deltaTime = static_cast<float>(scaled);
  time_.time += scaled;
  time_.unscaledTime += realSeconds;
  device_.Tick(realSeconds);

  // 1. input
  std::vector<Input::DragEvent> drags = input_.Sample();
  if (!drags.empty()) impl.DeliverDrags(drags);

  // 2. physics steps
  const double step = time_.fixedDeltaTime;
  if (step > 0) {
    impl.physicsAccumulator += scaled;
    while (impl.physicsAccumulator >= step - GameTime::kEpsilon) {
      impl.physicsAccumulator -= step;
      impl.PhysicsStep();
    }
  }

  // 3. Starts, then Update
  impl.RunStarts(true);
  impl.RunPass(impl.updaters, &Component::Update);

  // 4. routines and delayed calls
  impl.scheduler.RunDue();

  // 5. LateUpdate
  impl.RunPass(impl.lateUpdaters, &Component::LateUpdate);

  // 6. end of frame
  impl.EndOfFrame();
  impl.inFrame = false;
  // What changed in the store reaches its files within half a second.
  store_.EndOfFrame();
}

void Runtime::ApplicationPause(bool paused) {
  if (paused) store_.Save();
}

void Runtime::ApplicationFocus(bool focused) {
  if (!focused) store_.Save();
}

void Runtime::ApplicationQuit() {
  store_.Save();
}

// --- used by components, objects and routines ---

void Runtime::OnComponentAttached(Component& component) {
  component.creationOrder_ = impl_->nextCreationOrder++;
  components_.push_back(&component);
  // A class's entry in the class table stands for the class: a class without an entry of its own
  // has its base's, and so the same place among colliders, rigid bodies and controllers.
  switch (impl_->RoleOf(component)) {
    case Impl::PhysicsRole::kCollider:
      component.collider_ = true;
      impl_->colliders.push_back(static_cast<Collider*>(&component));
      break;
    case Impl::PhysicsRole::kController:
      component.bodyPart_ = component.controller_ = true;
      break;
    case Impl::PhysicsRole::kRigidbody:
      component.bodyPart_ = true;
      break;
    case Impl::PhysicsRole::kNone:
      break;
  }
  if (impl_->IsDrawable(component)) impl_->drawables.push_back(&component);
  SceneObject& object = component.Object();
  if (object.destroyRequested_) {
    impl_->MarkComponent(component);  // freed with its object
    return;
  }
  if (!object.ActiveInHierarchy()) return;
  if (impl_->buildDepth > 0)
    impl_->pendingAwakes.emplace_back(&component);
  else
    impl_->Awake(component);
}

void Runtime::OnActiveChanged(SceneObject& object) {
  const bool shown = object.ActiveInHierarchy();
  // The objects whose shown state changed: this one and its descendants that are active.
  SceneObject::List<SceneObject*> changed{&object};
  for (std::size_t i = 0; i < changed.size(); ++i)
    for (SceneObject* child : changed[i]->children_)
      if (child->active_) changed.push_back(child);
  for (SceneObject* o : changed) {
    // A hook may already have changed this part of the tree again.
    if (o->destroyRequested_ || o->ActiveInHierarchy() != shown) continue;
    const std::size_t count = o->components_.size();
    for (std::size_t i = 0; i < count && i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (shown) {
        if (c.awoken_)
          impl_->RefreshEnabled(c);
        else if (impl_->buildDepth > 0)
          impl_->pendingAwakes.emplace_back(&c);
        else
          impl_->Awake(c);
      } else {
        impl_->RefreshEnabled(c);
        impl_->scheduler.Stop(c);
      }
    }
  }
}

void Runtime::OnEnabledChanged(Component& component) {
  impl_->RefreshEnabled(component);
}

void Runtime::StartRoutine(Component& owner, Routine routine) {
  if (owner.destroyRequested_) {
    log_.Write("StartRoutine: " + Describe(owner) + " is destroyed; the routine does not run");
    return;
  }
  if (!owner.Object().ActiveInHierarchy()) {
    log_.Write("StartRoutine: '" + owner.Object().Name() + "' is hidden; the routine of " +
               owner.GetClass().name + " does not run");
    return;
  }
  impl_->scheduler.Start(owner, routine.Release(), *this);
}

void Runtime::StopRoutines(Component& owner) {
  impl_->scheduler.Stop(owner);
}

void Runtime::Invoke(Component& owner, std::function<void()> fn, double seconds) {
  if (owner.destroyRequested_) {
    log_.Write("Invoke: " + Describe(owner) + " is destroyed; the call is dropped");
    return;
  }
  impl_->scheduler.AddInvoke(owner, std::move(fn), seconds);
}

void Runtime::CancelInvoke(Component& owner) {
  impl_->scheduler.CancelInvoke(owner);
}

void Runtime::ScheduleResume(Routine::HandleType routine, WaitKind kind, double seconds) {
  impl_->scheduler.Schedule(routine, kind, seconds);
}

}  // namespace sp

// Object and component lifecycle: Awake, OnEnable/OnDisable, Start, Update, destroying, scene
// loads and templates.
#include "RuntimeFixture.h"
#include "platform/headless/RuntimeHooks.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

// Writes every hook it gets into a journal as "label:Hook@frame" and runs optional actions.
class RtProbe : public Component {
  SP_COMPONENT(RtProbe)
 public:
  // Static because Awake can run inside AddComponent, before a test could hand the new probe a
  // journal of its own.
  static inline std::vector<std::string>* journal = nullptr;
  std::string label;
  // Each runs after its hook's own entry is written, so whatever it adds to the journal comes
  // behind that entry. An unset one is skipped.
  std::function<void(RtProbe&)> onAwake, onStart, onUpdate;

  void Note(const std::string& hook) {
    if (journal)
      journal->push_back(label + ":" + hook + "@" + std::to_string(GetRuntime().Time().frameCount));
  }
  void Awake() override {
    Note("Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override {
    Note("Start");
    if (onStart) onStart(*this);
  }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Ping() { Note("Ping"); }
  void Say(const std::string& word) { Note("Say " + word); }
};

SP_DESCRIBE(RtProbe, c) {
  c.Operation("Ping", &RtProbe::Ping);
  c.Operation("Say", &RtProbe::Say);
  c.Field("label", &RtProbe::label);
}

// Updates through a base class of its own, which has no class-table entry.
class RtCountingBase : public Component {
 public:
  // The base counts only updates; lateUpdates moves only in a derived class that overrides
  // LateUpdate.
  int updates = 0, lateUpdates = 0;
  void Update() override { ++updates; }
};

class RtInheritsUpdate : public RtCountingBase {
  // Declares no Update of its own, so the runtime has to call the one inherited from a base the
  // class table does not know.
  SP_COMPONENT(RtInheritsUpdate)
};

class RtOnlyLate : public RtCountingBase {
  SP_COMPONENT(RtOnlyLate)
 public:
  // Hides the counting Update behind an empty one: updates must stay 0 while lateUpdates grows.
  void Update() override {}
  void LateUpdate() override { ++lateUpdates; }
};

SP_DESCRIBE(RtInheritsUpdate, c) {
  (void)c;
}
SP_DESCRIBE(RtOnlyLate, c) {
  (void)c;
}

class RuntimeLifecycle : public RuntimeFixture {
 protected:
  RuntimeLifecycle() { RtProbe::journal = &journal; }
  // Clears the pointer before the journal member is destroyed. The runtime belongs to the base
  // class and goes after that, so a hook called during its destruction must find null.
  ~RuntimeLifecycle() override { RtProbe::journal = nullptr; }

  // The label is set after AddComponent. During a scene or template build Awake waits and sees the
  // label; outside a build Awake has already run, and its entries carry an empty label.
  RtProbe& Probe(const std::string& objectName, const std::string& label,
                 SceneObject* parent = nullptr) {
    RtProbe& p = runtime.CreateObject(objectName, parent).AddComponent<RtProbe>();
    p.label = label;
    return p;
  }
  // The journal entries of one label, in order.
  std::vector<std::string> Of(const std::string& label) const {
    std::vector<std::string> out;
    // Searching backwards from position 0 matches only at the start of the entry. The label and
    // colon are cut off, so "H:Start@2" is returned as "Start@2".
    for (const std::string& e : journal)
      if (e.rfind(label + ":", 0) == 0) out.push_back(e.substr(label.size() + 1));
    return out;
  }
  bool Has(const std::string& entry) const {
    return std::find(journal.begin(), journal.end(), entry) != journal.end();
  }

  std::vector<std::string> journal;
};

TEST_F(RuntimeLifecycle, LoadAwakesEverythingThenStartsBeforeTheFirstUpdateOfTheNextFrame) {
  Scene("One", [&](Runtime&) {
    Probe("A", "A");
    Probe("B", "B");
  });
  Load("One");
  // Awake and OnEnable come as a pair for each object, not all Awakes first. The frame number is 0
  // because no frame has run.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"A:Awake@0", "A:OnEnable@0", "B:Awake@0", "B:OnEnable@0"}));
  journal.clear();
  RunFrames(1);
  // Each phase goes through all objects before the next begins: both Starts, both Updates, then
  // both LateUpdates.
  EXPECT_EQ(journal, (std::vector<std::string>{"A:Start@1", "B:Start@1", "A:Update@1", "B:Update@1",
                                               "A:LateUpdate@1", "B:LateUpdate@1"}));
}

TEST_F(RuntimeLifecycle, ObjectThatStartsHiddenAwakesOnFirstActivationAndStartsAtEndOfThatFrame) {
  RtProbe* hidden = nullptr;
  Scene("One", [&](Runtime&) {
    hidden = &Probe("Hidden", "H");
    // Hidden while the scene is still being built, so the Awakes at the end of the load pass it
    // over.
    hidden->Object().SetActive(false);
    Probe("Switch", "S").onUpdate = [&](RtProbe& self) {
      if (self.GetRuntime().Time().frameCount == 2) hidden->Object().SetActive(true);
    };
  });
  Load("One");
  RunFrames(1);
  EXPECT_TRUE(Of("H").empty());
  RunFrames(2);
  // Shown in the middle of frame 2, it gets Awake and OnEnable inside SetActive and Start at the
  // end of that frame, so its first Update falls in frame 3.
  EXPECT_EQ(Of("H"), (std::vector<std::string>{"Awake@2", "OnEnable@2", "Start@2", "Update@3",
                                               "LateUpdate@3"}));
  // Hiding and showing again gives the enabled hooks, never a second Awake or Start.
  journal.clear();
  hidden->Object().SetActive(false);
  hidden->Object().SetActive(true);
  // Both hooks run inside the SetActive calls. No new frame has begun, so they still carry number
  // 3.
  EXPECT_EQ(Of("H"), (std::vector<std::string>{"OnDisable@3", "OnEnable@3"}));
}

TEST_F(RuntimeLifecycle, MovingUnderAHiddenParentHidesTheWholeBranch) {
  SceneObject& hiddenRoot = runtime.CreateObject("Closed");
  hiddenRoot.SetActive(false);
  RtProbe& p = Probe("Item", "I");
  Probe("Inner", "N", &p.Object());
  // Drops the Awake and OnEnable entries, which were written outside a build and so have no label.
  journal.clear();
  p.Object().SetParent(&hiddenRoot);
  EXPECT_EQ(runtime.Find("Inner"), nullptr);
  EXPECT_FALSE(p.Object().ActiveInHierarchy());
  // Hiding a parent does not touch the item's own flag, which is why moving it out again is enough
  // to show it.
  EXPECT_TRUE(p.Object().ActiveSelf());
  p.Object().SetParent(nullptr);
  EXPECT_NE(runtime.Find("Inner"), nullptr);
  // The hooks run inside SetParent, the moved object before its child, both when hiding and when
  // showing.
  EXPECT_EQ(journal, (std::vector<std::string>{"I:OnDisable@0", "N:OnDisable@0", "I:OnEnable@0",
                                               "N:OnEnable@0"}));
}

TEST_F(RuntimeLifecycle, ComponentAddedMidFrameAwakesAtOnceStartsAtEndOfFrameUpdatesNextFrame) {
  Scene("One", [&](Runtime&) {
    Probe("Adder", "P").onUpdate = [&](RtProbe& self) {
      // Without this check every frame would add another probe.
      if (self.GetRuntime().Time().frameCount != 1) return;
      self.Object().AddComponent<RtProbe>().label = "N";  // label is set after Awake
      journal.push_back("added");
    };
  });
  Load("One");
  RunFrames(2);
  // Gives an entry's place in the journal. A missing entry gives end(), which counts as later than
  // all others, so the exact list below is needed as well.
  auto at = [&](const std::string& e) { return std::find(journal.begin(), journal.end(), e); };
  EXPECT_LT(at(":Awake@1"), at("added"));            // Awake ran inside AddComponent
  EXPECT_GT(at("N:Start@1"), at("P:LateUpdate@1"));  // Start at the end of the frame
  // The list begins with Start because Awake and OnEnable were written while the label was still
  // empty.
  EXPECT_EQ(Of("N"), (std::vector<std::string>{"Start@1", "Update@2", "LateUpdate@2"}));
}

TEST_F(RuntimeLifecycle, UpdatesGoInCreationOrderWhateverOrderThingsWereShownOrEnabledIn) {
  // Captured by reference and filled in later in the build; the lambda that uses them first runs
  // in a frame, when both are set.
  RtProbe *early = nullptr, *b = nullptr;
  Scene("One", [&](Runtime&) {
    early = &Probe("Early", "E");  // made first, shown only later
    early->Object().SetActive(false);
    Probe("A", "A").onUpdate = [&](RtProbe& self) {
      const long frame = self.GetRuntime().Time().frameCount;
      if (frame == 2) {
        // B comes after A in the pass, so it loses its Update in this same frame.
        b->SetEnabled(false);
        early->Object().SetActive(true);  // lands before A in the pass's list
      }
      if (frame == 3) b->SetEnabled(true);  // further on in this pass: updates now
    };
    b = &Probe("B", "B");
    Probe("C", "C");
  });
  Load("One");
  RunFrames(4);
  std::vector<std::string> updates;
  for (const std::string& e : journal)
    if (e.find(":Update@") != std::string::npos) updates.push_back(e);
  // Frame 2 lacks B. Early was shown in frame 2, so it first updates in frame 3, and in front of A
  // because it was made first. B is back in frame 3, having been enabled before its turn came.
  EXPECT_EQ(updates, (std::vector<std::string>{
                         "A:Update@1", "B:Update@1", "C:Update@1", "A:Update@2", "C:Update@2",
                         "E:Update@3", "A:Update@3", "B:Update@3", "C:Update@3", "E:Update@4",
                         "A:Update@4", "B:Update@4", "C:Update@4"}));
}

TEST_F(RuntimeLifecycle, HooksInheritedFromABaseClassAreCalledToo) {
  auto& inherits = runtime.CreateObject("A").AddComponent<RtInheritsUpdate>();
  auto& late = runtime.CreateObject("B").AddComponent<RtOnlyLate>();
  // Both components were added between frames, so all three frames count for them.
  RunFrames(3);
  EXPECT_EQ(inherits.updates, 3);
  EXPECT_EQ(late.lateUpdates, 3);
  EXPECT_EQ(late.updates, 0);
}

TEST_F(RuntimeLifecycle, DisabledComponentGetsNoStartOrUpdateUntilEnabled) {
  RtProbe* p = nullptr;
  Scene("One", [&](Runtime&) {
    p = &Probe("A", "A");
    // Disables the component while its object stays shown: Awake still comes, but OnEnable does
    // not.
    p->SetEnabled(false);
  });
  Load("One");
  RunFrames(2);
  EXPECT_EQ(Of("A"), (std::vector<std::string>{"Awake@0"}));
  p->SetEnabled(true);
  RunFrames(1);
  p->SetEnabled(false);
  // Enabling between frames gives OnEnable at once, still numbered 2, while Start waits for frame
  // 3 and comes right before the first Update.
  EXPECT_EQ(Of("A"), (std::vector<std::string>{"Awake@0", "OnEnable@2", "Start@3", "Update@3",
                                               "LateUpdate@3", "OnDisable@3"}));
}

TEST_F(RuntimeLifecycle, DestroyInsideAwakeLetsAwakeFinishAndGivesNoStartOrUpdate) {
  Scene("One", [&](Runtime&) {
    Probe("Doomed", "D").onAwake = [&](RtProbe& self) {
      // Destroy only marks the object here. The component must live on until its own Awake
      // returns, or the Note below would run on a deleted one.
      self.GetRuntime().Destroy(self.Object());
      self.Note("after destroy");
    };
    Probe("Other", "O");
  });
  Load("One");
  RunFrames(2);
  // Without an OnEnable there is no OnDisable either. The destroy was asked for during the load,
  // so OnDestroy comes with the first frame.
  EXPECT_EQ(Of("D"), (std::vector<std::string>{"Awake@0", "after destroy@0", "OnDestroy@1"}));
  EXPECT_EQ(runtime.Find("Doomed"), nullptr);
  EXPECT_TRUE(Has("O:Update@2"));
}

TEST_F(RuntimeLifecycle, DestroyedObjectReadsEmptyAtOnceButLivesUntilEndOfFrame) {
  RtProbe* victim = nullptr;
  Handle<SceneObject> seenAfterDestroy;
  std::string nameAfterDestroy;
  Scene("One", [&](Runtime&) {
    Probe("Killer", "K").onUpdate = [&](RtProbe& self) {
      if (self.GetRuntime().Time().frameCount != 2) return;
      // A plain reference, taken before the destroy, since the victim's handles read empty right
      // afterwards.
      SceneObject& target = victim->Object();
      self.GetRuntime().Destroy(target);
      // Made from an object that still exists in memory, and yet it must read empty: being marked
      // as destroyed is what counts.
      seenAfterDestroy = Handle<SceneObject>(&target);
      nameAfterDestroy = target.Name();  // still a valid object
    };
    victim = &Probe("Victim", "V");
    Probe("Child", "C", &victim->Object());
  });
  Load("One");
  // Taken after the load, because the build sets `victim`.
  Handle<RtProbe> victimHandle(victim);
  RunFrames(1);
  ASSERT_TRUE(victimHandle);
  RunFrames(1);
  EXPECT_FALSE(seenAfterDestroy);
  EXPECT_FALSE(victimHandle);
  EXPECT_EQ(nameAfterDestroy, "Victim");
  // No Update after the destroy call, then the disabled hooks of the whole tree before the
  // destroyed hooks, at the end of the frame.
  EXPECT_EQ(Of("V"), (std::vector<std::string>{"Awake@0", "OnEnable@0", "Start@1", "Update@1",
                                               "LateUpdate@1", "OnDisable@2", "OnDestroy@2"}));
  auto at = [&](const std::string& e) { return std::find(journal.begin(), journal.end(), e); };
  // Every OnDisable in the tree, the child's included, comes before the parent's OnDestroy.
  EXPECT_LT(at("C:OnDisable@2"), at("V:OnDestroy@2"));
  // Only Killer is left; Child went together with its parent.
  EXPECT_EQ(runtime.Roots().size(), 1u);
}

TEST_F(RuntimeLifecycle, HandleOfAFreedThingNeverResolvesToItsSuccessor) {
  SceneObject& kept = runtime.CreateObject("Kept");
  const Handle<SceneObject> keptHandle(&kept);
  Handle<SceneObject> old(runtime.CreateObject("Old"));
  runtime.Destroy(*old);
  RunFrames(1);
  // New things may take the freed slot; the old handle must still read empty. Thousands of them
  // make the handle table grow (and move) many times; every handle still reads what it did.
  std::vector<Handle<SceneObject>> fresh;
  for (int i = 0; i < 5000; ++i) fresh.emplace_back(runtime.CreateObject("New"));
  EXPECT_FALSE(old);
  EXPECT_EQ(keptHandle.Get(), &kept);
  // Fatal, so that one broken handle ends the loop and does not report thousands of failures.
  for (auto& h : fresh) ASSERT_TRUE(h);
  EXPECT_EQ(fresh.back()->Name(), "New");
  EXPECT_FALSE(Handle<SceneObject>());
}

// An interface of a lower room, implemented by a component of a higher one.
class Greeter {
 public:
  virtual std::string Greet() const = 0;

 protected:
  // Protected and not virtual: code that holds a Greeter cannot delete the component through it.
  ~Greeter() = default;
};

class RtGreeter : public Component, public Greeter {
  // With two bases the Greeter part may lie at another address than the component, so a handle
  // through the interface has to convert the pointer correctly.
  SP_COMPONENT(RtGreeter)
 public:
  std::string Greet() const override { return "hello from " + Object().Name(); }
};

SP_DESCRIBE(RtGreeter, c) {
  (void)c;
}

TEST_F(RuntimeLifecycle, HandleThroughAnInterfaceReachesItsComponentUntilItIsDestroyed) {
  SceneObject& plain = runtime.CreateObject("Plain");
  plain.AddComponent<RtProbe>();
  RtGreeter& greeter = runtime.CreateObject("Greeter").AddComponent<RtGreeter>();
  // A component that does not implement the interface is not returned for it.
  EXPECT_EQ(plain.GetComponent<Greeter>(), nullptr);
  Handle<Greeter> handle(greeter.Object().GetComponent<Greeter>());
  ASSERT_TRUE(handle);
  EXPECT_EQ(handle->Greet(), "hello from Greeter");
  // Converting a handle of the class into one of the interface must arrive at the same Greeter
  // pointer.
  EXPECT_EQ(Handle<Greeter>(Handle<RtGreeter>(greeter)).Get(), handle.Get());

  runtime.Destroy(greeter.Object());
  EXPECT_FALSE(handle);  // at once, like any handle
  RunFrames(1);
  // New components may take the freed place; the old handle must not start to resolve to one of
  // them.
  for (int i = 0; i < 8; ++i) runtime.CreateObject("New").AddComponent<RtProbe>();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(Handle<Greeter>(nullptr));
}

TEST_F(RuntimeLifecycle, SceneLoadHappensAtEndOfFrameAndNewSceneStartsNextFrame) {
  Scene("One", [&](Runtime&) {
    Probe("A", "A").onUpdate = [&](RtProbe& self) {
      if (self.GetRuntime().Time().frameCount == 2) self.GetRuntime().LoadScene("Two");
    };
    Probe("B", "B");
  });
  Scene("Two", [&](Runtime&) { Probe("C", "C"); });
  Load("One");
  RunFrames(1);
  journal.clear();
  RunFrames(1);
  EXPECT_EQ(runtime.ActiveScene(), "Two");
  // The old scene finishes all of frame 2, including B's Update after the request. Then come both
  // OnDisables, both OnDestroys and the new scene's Awakes, all in the same frame.
  EXPECT_EQ(journal,
            (std::vector<std::string>{
                "A:Update@2", "B:Update@2", "A:LateUpdate@2", "B:LateUpdate@2", "A:OnDisable@2",
                "B:OnDisable@2", "A:OnDestroy@2", "B:OnDestroy@2", "C:Awake@2", "C:OnEnable@2"}));
  journal.clear();
  RunFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"C:Start@3", "C:Update@3", "C:LateUpdate@3"}));
}

TEST_F(RuntimeLifecycle, LoadSceneNowDuringAFrameWaitsForTheEndOfTheFrame) {
  Scene("One", [&](Runtime&) {
    Probe("A", "A").onUpdate = [&](RtProbe& self) {
      if (self.GetRuntime().Time().frameCount == 1) {
        // True means that the scene is known. Loading on the spot would destroy this component
        // while its own Update is running.
        EXPECT_TRUE(self.GetRuntime().LoadSceneNow("Two"));
      }
      self.Note("still here");
    };
    Probe("B", "B");
  });
  Scene("Two", [&](Runtime&) { Probe("C", "C"); });
  Load("One");
  RunFrames(1);
  // The statement after the call still ran on a living component, and B got the rest of its frame.
  EXPECT_TRUE(Has("A:still here@1"));
  EXPECT_TRUE(Has("B:LateUpdate@1"));
  EXPECT_EQ(runtime.ActiveScene(), "Two");
}

TEST_F(RuntimeLifecycle, SurvivingRootKeepsItsChildrenAcrossLoads) {
  Handle<SceneObject> root, child, sceneObject, nested;
  Scene("One", [&](Runtime& rt) {
    root = &Probe("Services", "R").Object();
    child = &Probe("Toast", "T", root.Get()).Object();
    // Only the root is marked; Toast survives because it is a child of it.
    rt.DontDestroyOnLoad(*root);
    sceneObject = &rt.CreateObject("Panel");
    nested = &rt.CreateObject("Nested", sceneObject.Get());
    rt.DontDestroyOnLoad(*nested);  // not a root: goes with its scene
  });
  Scene("Two", [](Runtime& rt) { rt.CreateObject("Other"); });
  Load("One");
  RunFrames(1);
  // Called between frames, so it loads at once while the frame number is still 1. A destroyed
  // Toast would therefore leave "T:OnDestroy@1", which is checked for below.
  Load("Two");
  RunFrames(1);
  EXPECT_TRUE(root && child);
  EXPECT_FALSE(sceneObject || nested);
  EXPECT_TRUE(LoggedPart("DontDestroyOnLoad: 'Nested' is not a root object"));
  EXPECT_EQ(runtime.Find("Services/Toast"), child.Get());
  // The survivors keep running without a second Awake or Start.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "T:Start@1"), 1);
  EXPECT_TRUE(Has("T:Update@2"));
  EXPECT_FALSE(Has("T:OnDestroy@1"));
}

TEST_F(RuntimeLifecycle, UnknownSceneLogsAndChangesNothing) {
  Scene("One", [&](Runtime&) { Probe("A", "A"); });
  Load("One");
  // Only asks for the load; the unknown name must leave 'One' running through the next frame.
  runtime.LoadScene("Missing");
  RunFrames(1);
  EXPECT_FALSE(runtime.LoadSceneNow("Missing too"));
  EXPECT_EQ(runtime.ActiveScene(), "One");
  EXPECT_NE(runtime.Find("A"), nullptr);
  // Both calls write the same kind of line, beginning with "LoadScene", whichever of them was
  // used.
  EXPECT_TRUE(Logged("LoadScene: there is no scene named 'Missing'; staying in 'One'"));
  EXPECT_TRUE(Logged("LoadScene: there is no scene named 'Missing too'; staying in 'One'"));
}

TEST_F(RuntimeLifecycle, ConfigHookRunsJustBeforeEachAwake) {
  std::vector<std::string> labelsAtAwake;
  // The hook is given components of any class, so the cast picks out the probes and skips the
  // rest. It is set before the load, since the Awakes run there.
  RuntimeHooks::SetBeforeAwake(runtime, [](Component& c) {
    if (auto* p = dynamic_cast<RtProbe*>(&c)) p->label = "configured " + p->label;
  });
  Scene("One", [&](Runtime&) {
    for (const char* name : {"A", "B"})
      Probe(name, name).onAwake = [&](RtProbe& self) { labelsAtAwake.push_back(self.label); };
  });
  Load("One");
  // "configured A" shows the order: label set in the build, then the hook, then Awake.
  EXPECT_EQ(labelsAtAwake, (std::vector<std::string>{"configured A", "configured B"}));
}

TEST_F(RuntimeLifecycle, TemplateCopyAwakesAtOncePlacedWhereAsked) {
  runtime.RegisterTemplate("Crate", [&](Runtime& rt) -> SceneObject& {
    SceneObject& root = rt.CreateObject("Crate");
    // Awakes wait until the whole copy is built.
    Probe("Lid", "L", &root).onAwake = [&](RtProbe& self) {
      // Reads the root's position from within Awake, which shows that the copy was placed before
      // its parts awoke.
      journal.push_back(std::to_string(self.Object().Parent()->Position().x));
    };
    return root;
  });
  SceneObject* copy = runtime.Instantiate("Crate", {3, 0, 1}, {0, 90, 0});
  ASSERT_NE(copy, nullptr);
  // The position stands between the two hooks because onAwake runs as part of Awake, before
  // OnEnable.
  EXPECT_EQ(journal, (std::vector<std::string>{"L:Awake@0", "3.000000", "L:OnEnable@0"}));
  EXPECT_EQ(copy->EulerAngles(), (Vec3{0, 90, 0}));
  // An unknown template gives null and a log line.
  EXPECT_EQ(runtime.Instantiate("Nothing", {}, {}), nullptr);
  EXPECT_TRUE(Logged("Instantiate: there is no template named 'Nothing'"));
}

TEST_F(RuntimeLifecycle, PartBuiltOnDemandAwakesWhenItIsDoneAndUpdatesFromTheNextFrame) {
  Scene("One", [&](Runtime&) {
    Probe("Builder", "B").onUpdate = [&](RtProbe& self) {
      if (self.GetRuntime().Time().frameCount != 1) return;
      self.GetRuntime().Build([&] {
        SceneObject& part = self.GetRuntime().CreateObject("Part");
        // Added before Inner is made, so the outer probe also awakes and starts first.
        RtProbe& outer = part.AddComponent<RtProbe>();
        // A build inside a build: its Awakes wait for the outer one too.
        self.GetRuntime().Build([&] { Probe("Inner", "I", &part); });
        outer.label = "O";  // set after AddComponent, seen by Awake
        journal.push_back("built");
      });
    };
  });
  Load("One");
  RunFrames(2);
  std::vector<std::string> made;
  // Leaves out the builder's own entries, which begin with a capital B; "built" begins with a
  // small one and stays.
  for (const std::string& e : journal)
    if (e[0] != 'B') made.push_back(e);
  EXPECT_EQ(made, (std::vector<std::string>{"built", "O:Awake@1", "O:OnEnable@1", "I:Awake@1",
                                            "I:OnEnable@1", "O:Start@1", "I:Start@1", "O:Update@2",
                                            "I:Update@2", "O:LateUpdate@2", "I:LateUpdate@2"}));
}

TEST_F(RuntimeLifecycle, FindSeesShownObjectsOnlyAndWalksPaths) {
  Scene("One", [&](Runtime& rt) {
    SceneObject& menu = rt.CreateObject("Menu");
    SceneObject& shop = rt.CreateObject("Shop", &menu);
    rt.CreateObject("Buy", &shop).SetTag("Player");
    rt.CreateObject("Hidden", &menu).SetActive(false);
    // Active itself, but under a hidden parent, so Find must not return it.
    rt.CreateObject("Inside", menu.Child("Hidden"));
    Probe("Shown", "S");
    Probe("Off", "O").Object().SetActive(false);
  });
  Load("One");
  // A single name is found at any depth, as "Shop" is. In a path the first name must be a root:
  // "Menu/Shop/Buy" works, but "Shop/Buy" does not, because Shop lies under Menu.
  struct Case {
    const char* path;
    const char* expected;  // nullptr: not found
  } cases[] = {{"Menu", "Menu"},         {"Shop", "Shop"},      {"Menu/Shop/Buy", "Buy"},
               {"/Menu/Shop", "Shop"},   {"Shop/Buy", nullptr}, {"Hidden", nullptr},
               {"Menu/Hidden", nullptr}, {"Inside", nullptr},   {"Menu/Missing", nullptr}};
  for (const Case& c : cases) {
    SceneObject* found = runtime.Find(c.path);
    if (c.expected)
      EXPECT_TRUE(found && found->Name() == c.expected) << c.path;
    else
      EXPECT_EQ(found, nullptr) << c.path;
  }
  ASSERT_NE(runtime.FindWithTag("Player"), nullptr);
  EXPECT_EQ(runtime.FindWithTag("Player")->Name(), "Buy");
  // Hides Buy through its parent; the tag search must skip it as well.
  runtime.Find("Shop")->SetActive(false);
  EXPECT_EQ(runtime.FindWithTag("Player"), nullptr);
  // Only "S" can be found, since the object of the other probe was hidden during the build.
  EXPECT_EQ(runtime.FindObjectOfType<RtProbe>()->label, "S");
  runtime.Find("Shown")->SetActive(false);
  EXPECT_EQ(runtime.FindObjectOfType<RtProbe>(), nullptr);
  // Children are found by name whether shown or not.
  EXPECT_NE(runtime.Find("Menu")->FindChild("Shop/Buy"), nullptr);
}

TEST_F(RuntimeLifecycle, SendMessageCallsEveryReceiverAndToleratesNone) {
  SceneObject& o = runtime.CreateObject("O");
  o.AddComponent<RtProbe>().label = "1";
  o.AddComponent<RtProbe>().label = "2";
  // Removes the entries from Awake and OnEnable, written before the labels were set.
  journal.clear();
  o.SendMessage("Ping");
  o.SendMessage("Say", std::string("hi"));
  o.SendMessage("NoSuchOperation");
  o.SendMessage("Say", 5);  // the wrong argument type is reported, not guessed
  // Each message reaches both probes in the order they were added. The unknown operation and the
  // refused argument leave no entry.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"1:Ping@0", "2:Ping@0", "1:Say hi@0", "2:Say hi@0"}));
  EXPECT_TRUE(Logged("SendMessage Say on 'O': RtProbe.Say does not take 5"));
}

}  // namespace sp

// Object and component lifecycle: Awake, OnEnable/OnDisable, Start, Update, destroying, scene
// loads and templates.
#include "RuntimeFixture.h"
#include "platform/ClassBuilder.h"

namespace sp {

// Writes every hook it gets into a journal as "label:Hook@frame" and runs optional actions.
class RtProbe : public Component {
  SP_COMPONENT(RtProbe)
 public:
  static inline std::vector<std::string>* journal = nullptr;
  std::string label;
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

class RuntimeLifecycle : public RuntimeFixture {
 protected:
  RuntimeLifecycle() { RtProbe::journal = &journal; }
  ~RuntimeLifecycle() override { RtProbe::journal = nullptr; }

  RtProbe& Probe(const std::string& objectName, const std::string& label,
                 SceneObject* parent = nullptr) {
    RtProbe& p = runtime.CreateObject(objectName, parent).AddComponent<RtProbe>();
    p.label = label;
    return p;
  }
  // The journal entries of one label, in order.
  std::vector<std::string> Of(const std::string& label) const {
    std::vector<std::string> out;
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
  EXPECT_EQ(journal,
            (std::vector<std::string>{"A:Awake@0", "A:OnEnable@0", "B:Awake@0", "B:OnEnable@0"}));
  journal.clear();
  RunFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"A:Start@1", "B:Start@1", "A:Update@1", "B:Update@1",
                                               "A:LateUpdate@1", "B:LateUpdate@1"}));
}

}  // namespace sp

#pragma once
// The properties of `expect ADDRESS:PROPERTY VALUE`. A handler reads the property of the object
// or component the address ended at and returns it; the runner compares it with VALUE. A
// property written NAME.DETAIL (param.show) is registered as NAME and finds DETAIL in
// ctx.Detail(). A target without the property is an error: ctx.Abort("... has no ...").
//
//   SP_SCENARIO_PROPERTY("ammo", [](ScenarioContext& ctx, const ScenarioTarget& target) {
//     auto* weapon = ScenarioProperties::ComponentOf<Weapon>(target);
//     if (!weapon) ctx.Abort(target.address + " is not a weapon");
//     return ScenarioReading(Value(weapon->ammo));
//   })
#include <functional>

#include "app/ScenarioContext.h"
#include "app/ScenarioRegistry.h"
#include "app/ScenarioTarget.h"
#include "app/ScenarioValue.h"
#include "platform/core/LineName.h"
#include "platform/core/SceneObject.h"

namespace sp {

// Reads one property of the object or component an address ended at.
using ScenarioPropertyHandler =
    std::function<ScenarioReading(ScenarioContext&, const ScenarioTarget&)>;

class ScenarioProperties : public ScenarioRegistry<ScenarioProperties, ScenarioPropertyHandler> {
 public:
  static constexpr const char* kWhat = "property";

  // The component of type T the target means: the component itself when it is one, else the
  // first T on the object (falling back to the CLASS[#N] the address named). nullptr for values.
  template <class T>
  static T* ComponentOf(const ScenarioTarget& target) {
    if (target.kind == ScenarioTarget::Kind::Value) return nullptr;
    if (auto* t = dynamic_cast<T*>(target.component)) return t;
    if (target.kind == ScenarioTarget::Kind::Component) return nullptr;
    if (T* t = target.object->GetComponent<T>()) return t;
    return dynamic_cast<T*>(target.origin);
  }
};

}  // namespace sp

#define SP_SCENARIO_PROPERTY(name, ...)                                 \
  [[maybe_unused]] static const bool SP_LINE_NAME(spScenarioProperty) = \
      ::sp::ScenarioProperties::Add(name, __VA_ARGS__);

#pragma once
// What an address resolved to: an object, a component (with the object it sits on), or a plain
// value of a field (with what it takes to read it again and to set it).
#include <cstddef>
#include <string>

#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/Value.h"

namespace sp {

class Component;
class SceneObject;

struct ScenarioTarget {
  enum class Kind { Object, Component, Value };

  Kind kind = Kind::Object;
  std::string address;  // as written, for messages

  // Object: the object; Component: the object the component sits on; Value: nullptr.
  SceneObject* object = nullptr;
  // Component: the component the address ends at.
  Component* component = nullptr;
  // Object reached as CLASS[#N] with no field and no child: that component (so a property of
  // a component, such as `enabled`, can fall back to it).
  Component* origin = nullptr;

  // Value: the field, the component holding it (nullptr for a static field), the element, and
  // the value read when the address was resolved.
  const FieldInfo* field = nullptr;
  Component* owner = nullptr;
  std::size_t index = 0;
  Value value;
};

}  // namespace sp

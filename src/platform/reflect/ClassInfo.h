#pragma once
// What one component class tells about itself, once: its bound operations (the game's own names,
// with their plain arguments) and its fields (values, object and component references, and
// lists of them). Scene builders bind buttons and animation events through it, the scenario
// runner calls operations and reads fields through it, send-message uses it.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/reflect/Value.h"

namespace sp {

class Component;
class EnumInfo;
class SceneObject;
class Tracked;

// The kind of a plain value: an operation's argument or a value field.
enum class ValueKind { None, Bool, Int, Float, String, Vec3, Enum };

// One parameter of a bound operation: its kind and, for an enumeration, its names.
struct ParameterInfo {
  ValueKind kind = ValueKind::None;
  const EnumInfo* enumInfo = nullptr;  // for ValueKind::Enum

  // The value converted to this parameter's type (an int for a float, an enumeration value by
  // name), or nothing when it does not fit.
  std::optional<Value> Coerce(const Value& value) const;
};

struct OperationInfo {
  std::string name;
  std::vector<ParameterInfo> parameters;
  // Calls the operation with one value per parameter, each already converted (Coerce).
  std::function<void(Component&, const std::vector<Value>&)> invoke;

  // The arguments converted to what the operation takes, or nothing when their number differs
  // or one does not fit.
  std::optional<std::vector<Value>> Coerce(const std::vector<Value>& arguments) const;
  // What a button click, an animation event or a message passes: one value. An operation without
  // parameters takes any value and ignores it, one with a parameter takes a value that fits, and
  // one with more parameters cannot be called this way (nothing).
  std::optional<std::vector<Value>> CoerceSingle(const Value& argument) const;
};

enum class FieldKind { Value, ObjectRef, ComponentRef, ValueList, ObjectList, ComponentList };

struct FieldInfo {
  std::string name;
  FieldKind kind = FieldKind::Value;
  ValueKind valueKind = ValueKind::None;  // for Value and ValueList
  const EnumInfo* enumInfo = nullptr;
  bool isStatic = false;  // a static field needs no component (pass nullptr)
  // Value kinds: read and write element `index` (0 for a single value). Set returns false when
  // the value has the wrong type or the index is outside the list.
  std::function<Value(Component*, std::size_t index)> get;
  std::function<bool(Component*, std::size_t index, const Value&)> set;
  // Reference kinds: the referenced object or component, or nullptr when empty or gone.
  std::function<Tracked*(Component*, std::size_t index)> target;
  // List kinds: the number of elements.
  std::function<std::size_t(Component*)> size;
};

class ClassInfo {
 public:
  std::string name;
  std::vector<OperationInfo> operations;
  std::vector<FieldInfo> fields;
  // Adds a component of this class to an object.
  std::function<Component&(SceneObject&)> addTo;
  // Put every static field back to the value it had when the program started.
  std::vector<std::function<void()>> staticResets;

  const OperationInfo* FindOperation(const std::string& operation) const;
  const FieldInfo* FindField(const std::string& field) const;
};

}  // namespace sp

/*
 * Turns member pointers into closures that read, write and call members through a plain Component
 * pointer and Value objects, so code that knows no concrete class can work on it. ValueTraits
 * decides at compile time how a type converts, and DescribeField picks the closures from that.
 * SP_DESCRIBE ties it together: the first call of Class() runs Build, which hands a builder to the
 * class's describe function and keeps the finished ClassInfo in a function-local static. A static
 * initialiser in the same .cpp makes that call and registers the result during static
 * initialisation.
 */
#pragma once
// Fills a class's ClassInfo from member pointers, so each component class describes itself once:
//
//   // Popup.cpp
//   SP_DESCRIBE(Popup, c) {
//     c.Operation("ShowToastMessage", &Popup::ShowToastMessage);
//     c.Field("textToastContent", &Popup::textToastContent);
//     c.Static("instance", &Popup::instance);
//   }
//
// Supported field types: bool, int, float, std::string, Vec3, described enumerations, AudioClip
// and Sprite (as their names), Handle<SceneObject>, Handle<C> of a component class, and
// std::vector of any of these. Operations take any number of arguments of the plain types
// (every type above but handles and lists). Static fields
// must be constant-initialised (ints, floats, bools, handles), so their start values can be
// restored for a fresh launch.
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/media/AudioClip.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/ClassTable.h"
#include "platform/reflect/EnumInfo.h"
#include "platform/ui/Sprite.h"

namespace sp {

// How a plain C++ type maps onto a Value.
template <class T, class = void>
struct ValueTraits {
  // The fallback has no `kind`, `To` or `From`, so code must test `supported` before naming them;
  // handles and vectors land here and are told apart by IsHandle and IsVector.
  static constexpr bool supported = false;
};
template <>
struct ValueTraits<bool> {
  static constexpr bool supported = true;
  static constexpr ValueKind kind = ValueKind::Bool;
  static Value To(bool v) { return v; }
  static bool From(const Value& v, bool& out) {
    // The comma assigns first and then yields true. On a mismatch `out` keeps its old value; the
    // other specialisations follow the same rule.
    if (auto* b = std::get_if<bool>(&v)) return out = *b, true;
    return false;
  }
};
template <>
struct ValueTraits<int> {
  static constexpr bool supported = true;
  static constexpr ValueKind kind = ValueKind::Int;
  static Value To(int v) { return v; }
  static bool From(const Value& v, int& out) {
    if (auto* i = std::get_if<int>(&v)) return out = *i, true;
    return false;
  }
};
template <>
struct ValueTraits<float> {
  static constexpr bool supported = true;
  static constexpr ValueKind kind = ValueKind::Float;
  static Value To(float v) { return v; }
  static bool From(const Value& v, float& out) {
    if (auto* f = std::get_if<float>(&v)) return out = *f, true;
    // Whole numbers are accepted for floats, so an int 3 is stored as 3.0f. The reverse does not
    // hold: an int field refuses a float Value.
    if (auto* i = std::get_if<int>(&v)) return out = static_cast<float>(*i), true;
    return false;
  }
};
template <>
struct ValueTraits<std::string> {
  static constexpr bool supported = true;
  static constexpr ValueKind kind = ValueKind::String;
  static Value To(const std::string& v) { return v; }
  static bool From(const Value& v, std::string& out) {
    if (auto* s = std::get_if<std::string>(&v)) return out = *s, true;
    return false;
  }
};
template <>
struct ValueTraits<Vec3> {
  static constexpr bool supported = true;
  static constexpr ValueKind kind = ValueKind::Vec3;
  static Value To(const Vec3& v) { return v; }
  static bool From(const Value& v, Vec3& out) {
    if (auto* p = std::get_if<Vec3>(&v)) return out = *p, true;
    return false;
  }
};
template <>
struct ValueTraits<AudioClip> {
  static constexpr bool supported = true;
  static constexpr ValueKind kind = ValueKind::String;
  static Value To(const AudioClip& v) { return v.name; }
  static bool From(const Value& v, AudioClip& out) {
    // Only the name is replaced; whatever else the clip holds stays as it was.
    if (auto* s = std::get_if<std::string>(&v)) return out.name = *s, true;
    return false;
  }
};
template <>
struct ValueTraits<Sprite> {
  static constexpr bool supported = true;
  static constexpr ValueKind kind = ValueKind::String;
  static Value To(const Sprite& v) { return v.name; }
  static bool From(const Value& v, Sprite& out) {
    if (auto* s = std::get_if<std::string>(&v)) return out.name = *s, true;
    return false;
  }
};
// Enumerations that have `const EnumInfo& DescribeEnum(E)` travel as ints.
template <class E>
struct ValueTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static constexpr bool supported = true;
  static constexpr ValueKind kind = ValueKind::Enum;
  // The value E{} serves only to select the right DescribeEnum overload by its type.
  static const EnumInfo* Info() { return &DescribeEnum(E{}); }
  static Value To(E v) { return static_cast<int>(v); }
  static bool From(const Value& v, E& out) {
    // Any int is cast without being checked against the enumeration's listed values.
    if (auto* i = std::get_if<int>(&v)) return out = static_cast<E>(*i), true;
    return false;
  }
};

template <class T>
const EnumInfo* EnumInfoOf() {
  // The branch must be `if constexpr`: ValueTraits of a type that is no enumeration has no Info(),
  // so an ordinary `if` would not compile.
  if constexpr (std::is_enum_v<T>)
    return ValueTraits<T>::Info();
  else
    return nullptr;
}

template <class T>
struct IsHandle : std::false_type {};
template <class U>
struct IsHandle<Handle<U>> : std::true_type {
  using Target = U;
};
template <class T>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {
  using Element = U;
};

template <class T>
class ClassBuilder {
 public:
  using Describe = void (*)(ClassBuilder<T>&);

  // Runs `describe` once over an empty ClassInfo. The builder only refers to `info`, which
  // therefore has to outlive it; operations and fields end up in the order in which `describe`
  // names them.
  static ClassInfo Build(const char* name, Describe describe) {
    ClassInfo info;
    info.name = name;
    info.addTo = [](SceneObject& object) -> Component& { return object.AddComponent<T>(); };
    ClassBuilder<T> builder(info);
    describe(builder);
    return info;
  }

  // A bound operation: void or any result (ignored), any number of plain-value parameters. It
  // may be declared in a base class of T.
  template <class R, class C, class... A>
  requires std::is_base_of_v<C, T>
  void Operation(std::string name, R (C::*method)(A...)) {
    // With no parameters the fold is true, so operations without arguments pass.
    static_assert((ValueTraits<std::decay_t<A>>::supported && ...),
                  "unsupported operation argument type");
    OperationInfo op;
    op.name = std::move(name);
    // The pack expands to one entry per parameter, in declaration order. Decay strips const and
    // references, so `const std::string&` is described as a String.
    op.parameters = {
        ParameterInfo{ValueTraits<std::decay_t<A>>::kind, EnumInfoOf<std::decay_t<A>>()}...};
    // The cast to T is unchecked: the caller must pass a component that really is a T. Only the
    // member pointer is captured, so one OperationInfo serves every instance.
    op.invoke = [method](Component& c, const std::vector<Value>& values) {
      Invoke(static_cast<T&>(c), method, values, std::index_sequence_for<A...>{});
    };
    info_.operations.push_back(std::move(op));
  }

  // A field of T, or of a base class of T.
  template <class F, class C>
  requires std::is_base_of_v<C, T>
  void Field(std::string name, F C::*member) {
    // The accessor returns a reference, which lets the same closure serve both reading and
    // writing. It casts without a check, so the component must be a non-null T.
    FieldInfo field = DescribeField<F>(
        std::move(name), [member](Component* c) -> F& { return static_cast<T*>(c)->*member; });
    info_.fields.push_back(std::move(field));
  }

  template <class F>
  void Static(std::string name, F* variable) {
    // The component argument is ignored, since the variable belongs to no instance.
    FieldInfo field =
        DescribeField<F>(std::move(name), [variable](Component*) -> F& { return *variable; });
    field.isStatic = true;
    info_.fields.push_back(std::move(field));
    // The start value is copied when the class is described, which may be during static
    // initialisation. A constant-initialised variable already holds its value by then, whereas one
    // initialised at run time might still be zero. An int that starts at 3 and has grown to 7 goes
    // back to 3.
    info_.staticResets.push_back([variable, initial = *variable] { *variable = initial; });
  }

 private:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  // Calls `method` with each value converted to its parameter's type; `values` holds one value
  // per parameter, already checked to fit (OperationInfo::Coerce).
  template <class R, class C, class... A, std::size_t... I>
  static void Invoke(T& target, R (C::*method)(A...),
                     [[maybe_unused]] const std::vector<Value>& values, std::index_sequence<I...>) {
    // The tuple owns the converted arguments until the call returns, so reference parameters have
    // something to bind to. Its elements are value-initialised and the results of From are
    // ignored: an int whose Value did not fit would arrive as 0. Changes a method makes through a
    // reference parameter are lost with the tuple.
    [[maybe_unused]] std::tuple<std::decay_t<A>...> arguments;
    (ValueTraits<std::decay_t<A>>::From(values[I], std::get<I>(arguments)), ...);
    (target.*method)(std::get<I>(arguments)...);
  }

  template <class F, class Access>
  static FieldInfo DescribeField(std::string name, Access access) {
    // Exactly one branch is compiled for each field type. The closures copy `access`, and for
    // single values and handles they ignore the index.
    FieldInfo f;
    f.name = std::move(name);
    if constexpr (ValueTraits<F>::supported) {
      f.kind = FieldKind::Value;
      f.valueKind = ValueTraits<F>::kind;
      f.enumInfo = EnumInfoOf<F>();
      f.get = [access](Component* c, std::size_t) { return ValueTraits<F>::To(access(c)); };
      f.set = [access](Component* c, std::size_t, const Value& v) {
        return ValueTraits<F>::From(v, access(c));
      };
    } else if constexpr (IsHandle<F>::value) {
      using U = typename IsHandle<F>::Target;
      f.kind = std::is_same_v<U, SceneObject> ? FieldKind::ObjectRef : FieldKind::ComponentRef;
      // Handles get a `target` reader but no `get` or `set`. Converting the pointer to Tracked*
      // needs the full definition of the handle's class, so a forward declaration is not enough
      // where the field is described.
      f.target = [access](Component* c, std::size_t) -> Tracked* { return access(c).Get(); };
    } else if constexpr (IsVector<F>::value) {
      using E = typename IsVector<F>::Element;
      f.size = [access](Component* c) { return access(c).size(); };
      if constexpr (ValueTraits<E>::supported) {
        f.kind = FieldKind::ValueList;
        f.valueKind = ValueTraits<E>::kind;
        f.enumInfo = EnumInfoOf<E>();
        f.get = [access](Component* c, std::size_t i) {
          auto& list = access(c);
          // An index past the end reads as a default Value instead of touching the list.
          return i < list.size() ? ValueTraits<E>::To(list[i]) : Value{};
        };
        f.set = [access](Component* c, std::size_t i, const Value& v) {
          auto& list = access(c);
          // Setting replaces existing elements and never grows the list: with three elements,
          // index 3 is refused.
          if (i >= list.size()) return false;
          // Converting into a local first leaves the list untouched when the Value does not fit.
          // It also makes std::vector<bool> work, whose elements cannot be bound to the `bool&`
          // that From takes.
          E element{};
          if (!ValueTraits<E>::From(v, element)) return false;
          list[i] = element;
          return true;
        };
      } else {
        // Lists of lists stop here at compile time, as the element is neither a plain value nor a
        // handle.
        static_assert(IsHandle<E>::value, "unsupported list element type");
        using U = typename IsHandle<E>::Target;
        f.kind = std::is_same_v<U, SceneObject> ? FieldKind::ObjectList : FieldKind::ComponentList;
        f.target = [access](Component* c, std::size_t i) -> Tracked* {
          auto& list = access(c);
          return i < list.size() ? list[i].Get() : nullptr;
        };
      }
    } else {
      // Handles were dealt with above, so this condition is always false here. It is written in
      // terms of F so that it fires only when an unsupported type is actually used.
      static_assert(IsHandle<F>::value, "unsupported field type");
    }
    return f;
  }

  ClassInfo& info_;
};

}  // namespace sp

// In the class's .cpp file, inside namespace sp: describes the class and lists it in the table.
#define SP_DESCRIBE(Type, builder)                                                                 \
  static void spDescribe##Type(::sp::ClassBuilder<Type>& builder);                                 \
  const ::sp::ClassInfo& Type::Class() {                                                           \
    static const ::sp::ClassInfo info = ::sp::ClassBuilder<Type>::Build(#Type, &spDescribe##Type); \
    return info;                                                                                   \
  }                                                                                                \
  [[maybe_unused]] static const bool spRegistered##Type =                                          \
      (::sp::ClassTable::Register(Type::Class()), true);                                           \
  static void spDescribe##Type(::sp::ClassBuilder<Type>& builder)

/*
 * Turns a parsed scenario address into the object, component or field value it names in the
 * running game. Resolve first checks the class and field against the class table, then lets Pick
 * choose the living component that owns the field. From there it reads a value, follows a
 * reference or takes the owner's object, and finally walks down the named children. Errors in the
 * address itself are kept apart from addresses that lead to nothing at the moment, which set the
 * missing flag.
 */
#include "app/AddressResolver.h"
#include "platform/reflect/ClassTable.h"

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/reflect/ClassInfo.h"

namespace sp {
namespace {

bool IsList(FieldKind kind) {
  return kind == FieldKind::ValueList || kind == FieldKind::ObjectList ||
         kind == FieldKind::ComponentList;
}

}  // namespace

Component* AddressResolver::Pick(const ClassInfo& info, std::optional<int> number,
                                 std::string& why) const {
  // The class name must match exactly, so a component of a derived class with its own name is not
  // counted.
  std::vector<Component*> living;
  for (Component* c : runtime_.AllComponents())
    if (c->IsAlive() && c->GetClass().name == info.name) living.push_back(c);
  if (number) {
    // Numbers count from 1: with three living components, #3 is living[2] and #4 fails with "(3
    // living)".
    if (static_cast<std::size_t>(*number) <= living.size()) return living[*number - 1];
    why = "there is no " + info.name + "#" + std::to_string(*number) + " (" +
          std::to_string(living.size()) + " living)";
    return nullptr;
  }
  for (Component* c : living)
    if (c->Object().ActiveInHierarchy()) return c;
  // Without a shown object the first living component still serves, so a hidden panel can be
  // addressed too.
  if (!living.empty()) return living.front();
  why = "there is no living " + info.name;
  return nullptr;
}

AddressResolver::Result AddressResolver::Resolve(const ScenarioAddress& address) const {
  Result result;
  // Each failure returns through here with the full address in front of the reason; the target
  // stays empty because it is set only on success.
  auto fail = [&](std::string why, bool missing) {
    result.error = address.Path() + ": " + std::move(why);
    result.missing = missing;
    return result;
  };

  const ClassInfo* info = ClassTable::Find(address.className);
  if (!info) return fail("there is no component class " + address.className, false);

  const FieldInfo* field = nullptr;
  if (!address.field.empty()) {
    field = info->FindField(address.field);
    if (!field) return fail(info->name + " has no field " + address.field, false);
    if (address.element && !IsList(field->kind))
      return fail(info->name + "." + field->name + " is not a list", false);
    // A list needs an explicit element, so an address cannot silently mean the first one.
    if (!address.element && IsList(field->kind))
      return fail(info->name + "." + field->name + " is a list: pick an element with [I]", false);
  }

  ScenarioTarget target;
  target.address = address.Path();
  Component* owner = nullptr;
  // A static field belongs to no component, so it resolves with a null owner even when none of its
  // class is living.
  if (!field || !field->isStatic) {
    std::string why;
    owner = Pick(*info, address.number, why);
    if (!owner) return fail(why, true);
  }

  if (!field) {
    target.kind = ScenarioTarget::Kind::Object;
    target.object = &owner->Object();
    // The origin is kept only when the address ends at the component's own object; a child is a
    // different object.
    if (address.children.empty()) target.origin = owner;
  } else {
    // Index 0 stands in for single fields only, since a list without an element was refused above.
    std::size_t index = address.element.value_or(0);
    if (IsList(field->kind) && index >= field->size(owner))
      return fail("element " + std::to_string(index) + " is past the end of " + info->name + "." +
                      field->name + " (" + std::to_string(field->size(owner)) + " elements)",
                  true);
    if (field->kind == FieldKind::Value || field->kind == FieldKind::ValueList) {
      if (!address.children.empty())
        return fail(info->name + "." + field->name + " is a value, it has no children", false);
      target.kind = ScenarioTarget::Kind::Value;
      target.field = field;
      target.owner = owner;
      target.index = index;
      target.value = field->get(owner, index);
      result.target = std::move(target);
      return result;
    }
    Tracked* referenced = field->target(owner, index);
    std::string name =
        info->name + "." + field->name + (address.element ? "[" + std::to_string(index) + "]" : "");
    if (!referenced) return fail(name + " refers to nothing (empty or destroyed)", true);
    if (auto* object = dynamic_cast<SceneObject*>(referenced)) {
      target.kind = ScenarioTarget::Kind::Object;
      target.object = object;
    } else if (auto* component = dynamic_cast<Component*>(referenced)) {
      target.kind = ScenarioTarget::Kind::Component;
      target.component = component;
      // The component's object is kept as well, because the child walk below starts from it.
      target.object = &component->Object();
    } else {
      return fail(name + " refers to something that is neither an object nor a component", false);
    }
  }

  for (const std::string& child : address.children) {
    SceneObject* next = target.object->Child(child);
    if (!next || !next->IsAlive())
      return fail(target.object->Name() + " has no child " + child, true);
    target.kind = ScenarioTarget::Kind::Object;
    target.object = next;
    // After a step down, the target is the child itself and no longer the component the reference
    // led to.
    target.component = nullptr;
  }
  result.target = std::move(target);
  return result;
}

}  // namespace sp

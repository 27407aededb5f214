/*
 * Turns the control table's row numbers into two runtime lists of class descriptions, one of
 * editors and one of loaders. An index sequence instantiates both templates for every row, so a
 * class's place in its list is its row index. The add functions rely on that to pick the class for
 * a control.
 */
#include "controls/ControlFamily.h"

#include <array>
#include <utility>

#include "controls/ControlDrag.h"
#include "controls/ControlDrop.h"
#include "controls/ControlTable.h"
#include "platform/reflect/ClassTable.h"

namespace sp {
namespace {

using ClassList = std::array<const ClassInfo*, ControlTable::kCount>;

template <std::size_t... I>
ClassList Editors(std::index_sequence<I...>) {
  return {&ControlDrag<I>::Class()...};
}

template <std::size_t... I>
ClassList Loaders(std::index_sequence<I...>) {
  return {&ControlDrop<I>::Class()...};
}

const ClassList& EditorClasses() {
  static const ClassList classes = Editors(std::make_index_sequence<ControlTable::kCount>{});
  return classes;
}

const ClassList& LoaderClasses() {
  static const ClassList classes = Loaders(std::make_index_sequence<ControlTable::kCount>{});
  return classes;
}

// Runs for its side effect during static initialisation; the function-local statics build both
// lists on demand at that point.
[[maybe_unused]] const bool registered = [] {
  for (const ClassInfo* info : EditorClasses()) ClassTable::Register(*info);
  for (const ClassInfo* info : LoaderClasses()) ClassTable::Register(*info);
  return true;
}();

ControlLayout& Add(const ClassInfo& info, SceneObject& object) {
  auto& layout = static_cast<ControlLayout&>(info.addTo(object));
  // Without this the new component would have no control to place.
  layout.control = object;
  return layout;
}

}  // namespace

ControlLayout& ControlFamily::AddEditor(SceneObject& copy, std::size_t index) {
  return Add(*EditorClasses().at(index), copy);
}

ControlLayout& ControlFamily::AddLoader(SceneObject& control, std::size_t index) {
  return Add(*LoaderClasses().at(index), control);
}

}  // namespace sp

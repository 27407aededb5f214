#pragma once
// An address of a scenario line, as written:
//
//   CLASS ['#' N] ['.' FIELD ['[' I ']']] {'/' CHILD} [':' PROPERTY]
//
// CLASS is a component class of the class table; #N the N-th living component of that class in
// creation order (from 1); FIELD one of its described fields; [I] an element of a list field
// (from 0); each /CHILD walks to a direct child by name. PROPERTY (only in `expect`) names a
// property of the object or component the address ends at; `param.NAME` carries a detail.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace sp {

struct ScenarioAddress {
  std::string text;  // as written, for messages
  std::string className;
  std::optional<int> number;  // #N
  std::string field;          // empty: the component's own object
  std::optional<std::size_t> element;
  std::vector<std::string> children;
  std::string property;        // empty: none
  std::string propertyDetail;  // the part after the property's first '.'

  // Throws ScenarioError when the text is not an address.
  static ScenarioAddress Parse(const std::string& text);
  // The address without the property, as written.
  std::string Path() const;
};

}  // namespace sp

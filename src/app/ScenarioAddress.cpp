/*
 * Reads a scenario address from left to right after cutting the property off at the first ':'.
 * Parse throws ScenarioError at the first part that does not fit, so an address it returns has at
 * least a class name. `Door#2.parts[0]/Knob:param.speed` gives class Door, number 2, field parts,
 * element 0, child Knob, property param and detail speed.
 */
#include "app/ScenarioAddress.h"

#include <cctype>

#include "app/ScenarioError.h"

namespace sp {
namespace {

// std::isalnum is undefined for negative values, which a plain char can hold, hence the cast.
bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

}  // namespace

ScenarioAddress ScenarioAddress::Parse(const std::string& text) {
  ScenarioAddress a;
  a.text = text;
  auto bad = [&](const std::string& why) -> ScenarioError {
    return ScenarioError("cannot read the address " + text + ": " + why);
  };

  std::string path = text;
  if (std::size_t colon = text.find(':'); colon != std::string::npos) {
    path = text.substr(0, colon);
    a.property = text.substr(colon + 1);
    if (a.property.empty()) throw bad("a property name is missing after ':'");
    // Splits at the first '.' only, so `param.a.b` gives the detail `a.b`. The detail is copied
    // before resize cuts it off.
    if (std::size_t dot = a.property.find('.'); dot != std::string::npos) {
      a.propertyDetail = a.property.substr(dot + 1);
      a.property.resize(dot);
      if (a.propertyDetail.empty()) throw bad("a name is missing after " + a.property + ".");
    }
  }

  std::size_t i = 0;
  const std::size_t n = path.size();
  while (i < n && IsNameChar(path[i])) a.className += path[i++];
  if (a.className.empty() || std::isdigit(static_cast<unsigned char>(a.className[0])))
    throw bad("it must start with a component class name");

  if (i < n && path[i] == '#') {
    std::string digits;
    for (++i; i < n && std::isdigit(static_cast<unsigned char>(path[i])); ++i) digits += path[i];
    // The length is tested before std::stoi runs: six digits fit an int, while a longer number
    // could make it throw an exception other than ScenarioError.
    if (digits.empty() || digits.size() > 6 || std::stoi(digits) < 1)
      throw bad("#N needs a number from 1");
    a.number = std::stoi(digits);
  }

  if (i < n && path[i] == '.') {
    for (++i; i < n && IsNameChar(path[i]); ++i) a.field += path[i];
    if (a.field.empty()) throw bad("a field name is missing after '.'");
    if (i < n && path[i] == '[') {
      std::string digits;
      for (++i; i < n && std::isdigit(static_cast<unsigned char>(path[i])); ++i) digits += path[i];
      if (digits.empty() || digits.size() > 6 || i >= n || path[i] != ']')
        throw bad("[I] needs an index from 0 and a closing ']'");
      a.element = static_cast<std::size_t>(std::stoul(digits));
      ++i;
    }
  }

  // Each pass starts at a '/'. For `/A/B` the first takes A and moves to the second slash; a
  // trailing slash leaves an empty name and throws. A child's name may hold any character except
  // '/' and ':'.
  while (i < n) {
    if (path[i] != '/') throw bad(std::string("unexpected '") + path[i] + "'");
    std::size_t next = path.find('/', i + 1);
    std::string child =
        path.substr(i + 1, next == std::string::npos ? std::string::npos : next - i - 1);
    if (child.empty()) throw bad("a child name is missing after '/'");
    a.children.push_back(child);
    i = next == std::string::npos ? n : next;
  }
  return a;
}

std::string ScenarioAddress::Path() const {
  std::size_t colon = text.find(':');
  return colon == std::string::npos ? text : text.substr(0, colon);
}

}  // namespace sp

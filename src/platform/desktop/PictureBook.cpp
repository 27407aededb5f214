#include "platform/desktop/PictureBook.h"

#include <map>

namespace sp {
namespace {

// A local static is built on first use, so static initialisers in other source files can add
// pictures whatever order they run in.
std::map<std::string, PictureBook::Draw, std::less<>>& Table() {
  static std::map<std::string, PictureBook::Draw, std::less<>> table;
  return table;
}

std::vector<std::string>& DuplicateNames() {
  static std::vector<std::string> names;
  return names;
}

}  // namespace

bool PictureBook::Add(std::string name, Draw draw) {
  if (Table().count(name)) {
    DuplicateNames().push_back(std::move(name));
    return false;
  }
  Table().emplace(std::move(name), std::move(draw));
  return true;
}

const PictureBook::Draw* PictureBook::Find(std::string_view name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : &it->second;
}

std::vector<std::string> PictureBook::Names() {
  std::vector<std::string> names;
  for (const auto& [name, draw] : Table()) names.push_back(name);
  return names;
}

const std::vector<std::string>& PictureBook::Duplicates() {
  return DuplicateNames();
}

}  // namespace sp

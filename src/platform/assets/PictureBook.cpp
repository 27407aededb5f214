#include "platform/assets/PictureBook.h"

#include <nlohmann/json.hpp>

#include "platform/assets/FileBytes.h"

namespace sp {
namespace {

struct Book {
  std::string folder;
  std::map<std::string, PictureBook::Picture, std::less<>> pictures;
  std::vector<PngFile::Pixels> pages;
  int generation = 0;
};

Book& TheBook() {
  static Book book;
  return book;
}

// The number at the end of a name of a family ("lock level 12": 12), or 0 when the name does
// not end in a space and a positive number of at most six digits.
int TrailingNumber(std::string_view name, std::string_view& prefix) {
  const auto space = name.rfind(' ');
  if (space == std::string_view::npos) return 0;
  const std::string_view digits = name.substr(space + 1);
  if (digits.empty() || digits.size() > 6 || digits.front() == '0') return 0;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  prefix = name.substr(0, space);
  return n;
}

UiRect RectOf(const nlohmann::json& a) {
  if (!a.is_array() || a.size() != 4) throw std::runtime_error("a box is four numbers");
  return {a[0].get<float>(), a[1].get<float>(), a[2].get<float>(), a[3].get<float>()};
}

PictureBook::Picture Read(const nlohmann::json& j, std::size_t pages) {
  PictureBook::Picture p;
  p.page = j.at("page").get<int>();
  if (p.page < 0 || static_cast<std::size_t>(p.page) >= pages)
    throw std::runtime_error("\"page\" is not one of the pages");
  p.source = {j.at("x").get<float>(), j.at("y").get<float>(), j.at("width").get<float>(),
              j.at("height").get<float>()};
  p.density = j.value("density", 1.0f);
  if (!(p.density > 0)) throw std::runtime_error("\"density\" must be above 0");
  const std::string fit = j.value("fit", std::string("stretch"));
  if (fit == "contain")
    p.fit = PictureBook::Fit::Contain;
  else if (fit == "slice")
    p.fit = PictureBook::Fit::Slice;
  else if (fit != "stretch")
    throw std::runtime_error("\"fit\" is \"" + fit + "\", not stretch, contain or slice");
  if (j.contains("border")) {
    const UiRect b = RectOf(j["border"]);
    p.border[0] = b.x, p.border[1] = b.y, p.border[2] = b.width, p.border[3] = b.height;
  }
  const std::string sliceBy = j.value("sliceBy", std::string("screen"));
  if (sliceBy != "screen" && sliceBy != "height")
    throw std::runtime_error("\"sliceBy\" is \"" + sliceBy + "\", not screen or height");
  p.sliceByHeight = sliceBy == "height";
  p.margin = j.value("margin", 0.0f);
  p.turns = j.value("turns", false);
  if (j.contains("number")) {
    const nlohmann::json& n = j["number"];
    p.numbered = true;
    p.numberBox = RectOf(n.at("box"));
    const auto colour = Rgba::Parse(n.value("colour", std::string("#000000")));
    if (!colour) throw std::runtime_error("the number's \"colour\" is no colour");
    p.numberColour = *colour;
    p.numberSize = n.value("size", 0.7f);
  }
  return p;
}

// Every picture of the index lies inside its page.
bool Inside(const PictureBook::Picture& p, const PngFile::Pixels& page) {
  return p.source.x >= 0 && p.source.y >= 0 && p.source.width > 0 && p.source.height > 0 &&
         p.source.x + p.source.width <= static_cast<float>(page.width) &&
         p.source.y + p.source.height <= static_cast<float>(page.height);
}

}  // namespace

bool PictureBook::Load(const std::string& assetsFolder, std::string& error) {
  Book& book = TheBook();
  if (book.folder == assetsFolder && !book.pages.empty()) return true;
  const std::string folder = assetsFolder + "/pictures", path = folder + "/index.json";
  std::string text;
  if (!FileBytes::Read(path, text, error)) return false;
  Book loaded;
  try {
    const nlohmann::json index = nlohmann::json::parse(text);
    for (const nlohmann::json& page : index.at("pages")) {
      loaded.pages.emplace_back();
      if (!PngFile::Read(folder + "/" + page.get<std::string>(), loaded.pages.back(), error))
        return false;
    }
    for (const auto& [name, entry] : index.at("pictures").items()) {
      try {
        const Picture p = Read(entry, loaded.pages.size());
        if (!Inside(p, loaded.pages[static_cast<std::size_t>(p.page)]))
          throw std::runtime_error("it reaches past its page");
        loaded.pictures[name] = p;
      } catch (const std::exception& e) {
        error = path + ": the picture \"" + name + "\": " + e.what();
        return false;
      }
    }
  } catch (const std::exception& e) {
    error = path + ": " + e.what();
    return false;
  }
  loaded.folder = assetsFolder;
  loaded.generation = book.generation + 1;
  book = std::move(loaded);
  return true;
}

const PictureBook::Picture* PictureBook::Find(std::string_view name, int* number) {
  if (number) *number = 0;
  const Book& book = TheBook();
  if (auto it = book.pictures.find(name); it != book.pictures.end())
    return it->second.numbered ? nullptr : &it->second;
  std::string_view prefix;
  const int n = TrailingNumber(name, prefix);
  if (n == 0) return nullptr;
  auto family = book.pictures.find(prefix);
  if (family == book.pictures.end() || !family->second.numbered) return nullptr;
  if (number) *number = n;
  return &family->second;
}

const std::vector<PngFile::Pixels>& PictureBook::Pages() {
  return TheBook().pages;
}

int PictureBook::Generation() {
  return TheBook().generation;
}

std::vector<std::string> PictureBook::Names() {
  std::vector<std::string> names;
  for (const auto& [name, picture] : TheBook().pictures) names.push_back(name);
  return names;
}

}  // namespace sp

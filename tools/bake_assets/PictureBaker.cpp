#include "bake_assets/PictureBaker.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include <nlohmann/json.hpp>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include "art/PictureCatalogue.h"
#include "platform/assets/PngFile.h"
#include "platform/gl/GlContext.h"
#include "platform/paint/FontCache.h"
#include "platform/paint/Painter.h"

namespace sp {
namespace {

constexpr int kPage = 2048;
constexpr int kPadding = 2;  // pixels between pictures, filled with their edges

// How a picture is baked: its size on the 1280 x 720 screen, its density (page pixels per
// screen pixel: 2 for small icons, which stay sharp on large windows; below 1 for soft
// full-screen pictures) and how the game fits it into its image (PictureBook's index).
struct Plan {
  const char* name;
  float width, height, density;
  const char* fit = "stretch";
  std::array<float, 4> border{};  // left, top, right, bottom, for "slice"
  float margin = 0;
  bool turns = false;
  bool sliceByHeight = false;  // the corners grow with the image's height
};

// The sizes come from where the game shows each picture; a round icon is baked square and
// contained, so that a control of another shape keeps it round.
const Plan kPlans[] = {
    {"splash background", 1280, 720, 0.5f},
    {"splash_back", 600, 400, 1},
    {"menu back", 1280, 656, 0.5f},
    {"level back", 1280, 720, 0.5f},
    {"coin", 40, 40, 2, "contain"},
    {"health pack", 40, 40, 2, "contain"},
    {"grenade", 40, 40, 2, "contain"},
    {"marker", 300, 24, 1},
    {"notice", 700, 480, 1, "slice", {44, 44, 44, 44}},
    {"start mission", 372, 210, 1, "slice", {24, 24, 96, 96}},
    {"active mark", 260, 50, 1.5f, "slice", {16, 14, 50, 14}, 6, false, true},
    {"dot", 16, 16, 2, "contain"},
    {"toast_back", 700, 90, 1, "slice", {30, 24, 24, 24}},
    {"mode tile 1", 96, 96, 2, "contain"},
    {"mode tile 2", 96, 96, 2, "contain"},
    {"mode tile 3", 96, 96, 2, "contain"},
    {"mode preview 1", 700, 210, 1},
    {"mode preview 2", 700, 210, 1},
    {"mode preview 3", 700, 210, 1},
    {"lock", 34, 34, 2, "contain"},
    {"lock level", 34, 34, 2, "contain"},
    {"fire control", 150, 150, 2, "contain"},
    {"zoom control", 100, 100, 2, "contain"},
    {"gun change control", 100, 100, 2, "contain"},
    {"pick up control", 70, 70, 2, "contain"},
    {"drop control", 70, 70, 2, "contain"},
    {"jump control", 100, 100, 2, "contain"},
    {"crouch control", 80, 80, 2, "contain"},
    {"run control", 100, 100, 2, "contain"},
    {"reload control", 100, 100, 2, "contain"},
    {"grenade control", 100, 100, 2, "contain"},
    {"pause control", 44, 44, 2, "contain"},
    {"settings control", 44, 44, 2, "contain"},
    {"health pack control", 44, 44, 2, "contain"},
    {"movement stick", 240, 240, 1.5f, "contain"},
    {"stick knob", 90, 90, 2, "contain"},
    {"crosshair", 56, 56, 2, "contain"},
    {"hit marker", 50, 50, 2, "contain"},
    {"kill marker", 80, 80, 2, "contain"},
    {"damage flash", 1280, 720, 0.25f},
    {"damage arc", 400, 400, 1, "contain", {}, 20, true},
    {"scope", 1280, 720, 0.5f},
    {"objective marker", 40, 40, 2, "contain"},
    {"objective arrow", 34, 34, 2, "contain", {}, 0, true},
    {"objective radar", 16, 16, 2, "contain"},
    {"level done", 32, 32, 2, "contain"},
    {"mission type 1", 48, 48, 2, "contain"},
    {"mission type 2", 48, 48, 2, "contain"},
    {"mission type 3", 48, 48, 2, "contain"},
    {"mission type 4", 48, 48, 2, "contain"},
    {"mission type 5", 48, 48, 2, "contain"},
    {"mission type 6", 48, 48, 2, "contain"},
    {"icon", 256, 256, 1, "contain"},  // the desktop entry's icon, cut out at install
};

// Where the number of a numbered family is written, in fractions of its picture.
const std::map<std::string, nlohmann::json> kNumbers{
    {"lock level", {{"box", {0.14, 0.5, 0.72, 0.46}}, {"colour", "#3c2c14"}, {"size", 0.7}}}};

struct Baked {
  const Plan* plan;
  PngFile::Pixels pixels;
  int page = -1, x = 0, y = 0;
};

// Paints one picture in white onto a clear canvas and reads it back with its colours no longer
// multiplied by their coverage.
bool Paint(GlContext& gl, Painter& painter, const Plan& plan, PngFile::Pixels& out,
           std::string& error) {
  // A family the game writes numbers on is baked blank (number -1); a member of another family
  // ("mission type 3") is baked on its own with its number.
  const std::string name = plan.name;
  const PictureCatalogue::Draw* draw = PictureCatalogue::Find(name);
  int number = kNumbers.count(name) ? -1 : 0;
  if (const auto space = name.rfind(' '); !draw && space != std::string::npos) {
    const std::string family = name.substr(0, space);
    if (PictureCatalogue::IsNumbered(family) && !kNumbers.count(family)) {
      draw = PictureCatalogue::Find(family);
      number = std::atoi(name.c_str() + space + 1);
    }
  }
  if (!draw || (PictureCatalogue::IsNumbered(name) && number != -1)) {
    error = "no picture \"" + name + "\" is made in code, or it is a family without kNumbers";
    return false;
  }
  const float d = plan.density;
  const int width = static_cast<int>(std::ceil((plan.width + 2 * plan.margin) * d));
  const int height = static_cast<int>(std::ceil((plan.height + 2 * plan.margin) * d));
  if (!gl.Resize(width, height, error)) return false;
  gl.Bind();
  painter.Begin(width, height);
  painter.Clear({0, 0, 0, 0});
  const UiRect box{std::round(plan.margin * d), std::round(plan.margin * d), plan.width * d,
                   plan.height * d};
  (*draw)(painter, {box, {255, 255, 255, 255}, 0, d, number});
  painter.Flush();
  gl.Present();
  if (!gl.ReadPixels(out.rgba, out.width, out.height, error)) return false;
  for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
    const int a = out.rgba[i + 3];
    for (std::size_t c = 0; c < 3; ++c)
      out.rgba[i + c] =
          a ? static_cast<std::uint8_t>(std::min(255, (out.rgba[i + c] * 255 + a / 2) / a)) : 0;
  }
  return true;
}

// Places the pictures on pages, the tallest first, as many on each page as fit.
int Pack(std::vector<Baked>& baked) {
  int pages = 0;
  for (bool left = true; left; ++pages) {
    std::vector<stbrp_rect> rects;
    for (std::size_t i = 0; i < baked.size(); ++i)
      if (baked[i].page < 0)
        rects.push_back({static_cast<int>(i), baked[i].pixels.width + 2 * kPadding,
                         baked[i].pixels.height + 2 * kPadding, 0, 0, 0});
    std::vector<stbrp_node> nodes(kPage);
    stbrp_context context;
    stbrp_init_target(&context, kPage, kPage, nodes.data(), static_cast<int>(nodes.size()));
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
    left = false;
    for (const stbrp_rect& r : rects) {
      Baked& b = baked[static_cast<std::size_t>(r.id)];
      if (!r.was_packed) {
        left = true;
        continue;
      }
      b.page = pages, b.x = r.x + kPadding, b.y = r.y + kPadding;
    }
  }
  return pages;
}

// One page, cut to the pictures on it, each with its edge pixels copied out into its padding so
// that a picture drawn smoothly never takes colour from its neighbour.
PngFile::Pixels PageOf(const std::vector<Baked>& baked, int page) {
  PngFile::Pixels out;
  for (const Baked& b : baked)
    if (b.page == page) {
      out.width = std::max(out.width, b.x + b.pixels.width + kPadding);
      out.height = std::max(out.height, b.y + b.pixels.height + kPadding);
    }
  out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
  for (const Baked& b : baked) {
    if (b.page != page) continue;
    for (int y = -kPadding; y < b.pixels.height + kPadding; ++y)
      for (int x = -kPadding; x < b.pixels.width + kPadding; ++x) {
        const int sx = std::clamp(x, 0, b.pixels.width - 1);
        const int sy = std::clamp(y, 0, b.pixels.height - 1);
        const std::size_t from = (static_cast<std::size_t>(sy) * b.pixels.width + sx) * 4;
        const std::size_t to =
            (static_cast<std::size_t>(b.y + y) * out.width + static_cast<std::size_t>(b.x + x)) * 4;
        std::copy_n(&b.pixels.rgba[from], 4, &out.rgba[to]);
      }
  }
  return out;
}

nlohmann::json IndexEntry(const Baked& b) {
  const Plan& p = *b.plan;
  nlohmann::json entry = {{"page", b.page},
                          {"x", b.x},
                          {"y", b.y},
                          {"width", b.pixels.width},
                          {"height", b.pixels.height},
                          {"density", p.density},
                          {"fit", p.fit}};
  if (std::string(p.fit) == "slice") entry["border"] = p.border;
  if (p.sliceByHeight) entry["sliceBy"] = "height";
  if (p.margin > 0) entry["margin"] = p.margin;
  if (p.turns) entry["turns"] = true;
  if (auto n = kNumbers.find(p.name); n != kNumbers.end()) entry["number"] = n->second;
  return entry;
}

}  // namespace

bool PictureBaker::Bake(const std::string& assetsFolder, std::string& error) {
  auto gl = GlContext::Offscreen(256, 256, error);
  if (!gl) return false;
  FontCache fonts;
  Painter painter(*gl, fonts);
  if (!fonts.Ok() || !painter.Ok()) {
    error = fonts.Ok() ? painter.Error() : fonts.Error();
    return false;
  }
  if (!PictureCatalogue::Duplicates().empty()) {
    error = "the picture \"" + PictureCatalogue::Duplicates().front() + "\" is made twice";
    return false;
  }
  for (const std::string& name : PictureCatalogue::Names())
    if (std::none_of(std::begin(kPlans), std::end(kPlans), [&](const Plan& p) {
          const bool members = PictureCatalogue::IsNumbered(name) && !kNumbers.count(name);
          return members ? std::string(p.name).rfind(name + " ", 0) == 0 : name == p.name;
        })) {
      error = "the picture \"" + name + "\" has no size in PictureBaker's kPlans";
      return false;
    }
  std::vector<Baked> baked;
  for (const Plan& plan : kPlans) {
    baked.push_back({&plan, {}, -1, 0, 0});
    if (!Paint(*gl, painter, plan, baked.back().pixels, error)) return false;
  }
  const int pages = Pack(baked);
  const std::string folder = assetsFolder + "/pictures";
  std::filesystem::create_directories(folder);
  nlohmann::json index = {{"pages", nlohmann::json::array()},
                          {"pictures", nlohmann::json::object()}};
  for (int page = 0; page < pages; ++page) {
    const std::string name = "ui-" + std::to_string(page) + ".png";
    const PngFile::Pixels pixels = PageOf(baked, page);
    if (!PngFile::Write(folder + "/" + name, pixels.width, pixels.height, pixels.rgba, error))
      return false;
    index["pages"].push_back(name);
    std::cout << folder << "/" << name << ": " << pixels.width << " x " << pixels.height << "\n";
  }
  for (const Baked& b : baked) index["pictures"][b.plan->name] = IndexEntry(b);
  std::ofstream out(folder + "/index.json", std::ios::trunc);
  out << index.dump(1) << "\n";
  if (!out) {
    error = "cannot write " + folder + "/index.json";
    return false;
  }
  return true;
}

}  // namespace sp

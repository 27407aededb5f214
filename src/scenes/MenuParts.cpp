#include "scenes/MenuParts.h"

#include <string>

#include "behaviours/StateMark.h"
#include "kits/SoldierTuning.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelPreview.h"
#include "platform/render/Poses.h"

namespace sp {

SceneObject& MenuParts::Badge(UiBuilder& ui, const std::string& name, SceneObject& parent,
                              UiRect rect, const std::string& word, const std::string& color,
                              bool shown) {
  SceneObject& badge = ui.Panel(name, parent, rect, color, shown);
  ui.Label("Text", badge, rect, word, 24);
  return badge;
}

void MenuParts::CarouselDots(UiBuilder& ui, SceneObject& panel,
                             std::vector<Handle<SceneObject>*> positions, float y) {
  constexpr float kDot = 16, kGap = 12;
  const float width = positions.size() * kDot + (positions.size() - 1) * kGap;
  float x = UiRect::kReferenceWidth / 2 - width / 2;
  SceneObject& row = ui.Object("Dots", panel, {x, y, width, kDot});
  for (std::size_t k = 0; k < positions.size(); ++k, x += kDot + kGap) {
    const std::string n = std::to_string(k + 1);
    ui.Overlay("Dot" + n, row, {x, y, kDot, kDot}, "dot", "#5d6d7e");
    auto& lit = row.AddComponent<StateMark>();
    lit.watched = *positions[k];
    lit.mark = ui.Overlay("Lit" + n, row, {x, y, kDot, kDot}, "dot", "orange");
  }
}

SceneObject& MenuParts::Model(UiBuilder& ui, const std::string& name, SceneObject& parent,
                              UiRect rect, const char* mesh, Camera& camera, bool shown,
                              const std::string& colour, float turn) {
  SceneObject& model = ui.Object(name, parent, rect, shown);
  auto& look = model.AddComponent<MeshRenderer>();
  look.mesh = mesh;
  look.color = colour;
  if (mesh == SoldierTuning::Get().model) look.pose = poses::Idle;
  auto& preview = model.AddComponent<ModelPreview>();
  preview.camera = camera;
  preview.turn = turn;
  return model;
}

}  // namespace sp

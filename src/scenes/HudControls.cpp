/*
 * Builds one round button per control table row, taking its place, label and icon from a single
 * list. The row index is the only link between a control's name, its spot and its loader or
 * editor, so a row moved in the control table must move in the list too. BuildLive and
 * BuildEditors both go through Build and differ in what they attach to the finished button.
 */
#include "scenes/HudControls.h"

#include <string>

#include "controls/ControlFamily.h"

namespace sp {

const std::array<HudControls::Spot, ControlTable::kCount>& HudControls::Spots() {
  // Fire, Zoom, GunChange, GunPickup, GunDrop, Jump, Movement, Reload, Run, Crouch, Gernade.
  static constexpr std::array<Spot, ControlTable::kCount> spots{{
      {{1100, 470, 150, 150}, "FIRE", "fire control"},
      {{1150, 350, 100, 100}, "ZOOM", "zoom control"},
      {{1150, 240, 100, 100}, "GUN", "gun change control"},
      {{760, 630, 100, 70}, "PICK UP", "pick up control"},
      {{640, 630, 100, 70}, "DROP", "drop control"},
      {{980, 600, 100, 100}, "JUMP", "jump control"},
      {{50, 440, 240, 240}, "MOVE", "movement stick"},
      {{1030, 360, 100, 100}, "RELOAD", "reload control"},
      {{320, 600, 100, 100}, "RUN", "run control"},
      {{870, 620, 90, 80}, "CROUCH", "crouch control"},
      {{970, 250, 160, 100}, "GRENADE", "grenade control"},
  }};
  return spots;
}

Button& HudControls::Build(UiBuilder& ui, SceneObject& parent, std::size_t index) {
  const Spot& spot = Spots()[index];
  Button& control = ui.Icon(std::string(ControlTable::At(index).name), parent, spot.rect,
                            spot.sprite, spot.label);
  // The rect counts y downwards from the top, the transform upwards from the bottom. FIRE has its
  // centre at (1175, 545), so it is stored as x 1175 and y kReferenceHeight - 545.
  control.Object().SetLocalPosition(
      {spot.rect.CenterX(), UiRect::kReferenceHeight - spot.rect.CenterY(), 0});
  return control;
}

std::array<Button*, ControlTable::kCount> HudControls::BuildLive(UiBuilder& ui, SceneObject& hud) {
  std::array<Button*, ControlTable::kCount> controls{};
  for (std::size_t i = 0; i < ControlTable::kCount; ++i) {
    controls[i] = &Build(ui, hud, i);
    ControlFamily::AddLoader(controls[i]->Object(), i);
  }
  return controls;
}

void HudControls::BuildEditors(UiBuilder& ui, SceneObject& panel) {
  for (std::size_t i = 0; i < ControlTable::kCount; ++i)
    ControlFamily::AddEditor(Build(ui, panel, i).Object(), i);
}

}  // namespace sp

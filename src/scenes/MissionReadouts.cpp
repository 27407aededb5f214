#include "scenes/MissionReadouts.h"

#include "mission/BombCountdown.h"
#include "mission/LossReason.h"
#include "mission/ObjectiveMarker.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace sp {
namespace {

// A panel only to be seen, like an overlay: touches pass through it.
SceneObject& SeeThroughPanel(UiBuilder& ui, const std::string& name, SceneObject& parent,
                             UiRect rect, const std::string& colour, bool shown) {
  SceneObject& panel = ui.Panel(name, parent, rect, colour, shown);
  panel.GetComponent<Image>()->raycastTarget = false;
  return panel;
}

void BuildMarker(UiBuilder& ui, SceneObject& hud, RadarScreen& radar, SceneObject& player,
                 Camera& camera) {
  SceneObject& holder = ui.Object("ObjectiveMarker", hud, {0, 0, 1280, 720});
  // Part of the view rather than of the HUD: under the controls, the briefing and the panels.
  holder.AddComponent<Canvas>().sortingOrder = -1;
  auto& marker = holder.AddComponent<ObjectiveMarker>();
  marker.player = player;
  marker.camera = camera;
  marker.radar = radar;
  SceneObject& pin =
      ui.Overlay("Pin", holder, {620, 340, 40, 40}, "objective marker", "white", false);
  marker.pin = pin;
  marker.distanceText = ui.Label("Distance", pin, {590, 382, 100, 26}, "", 20, "white");
  marker.arrow = ui.Overlay("Arrow", holder, {623, 303, 34, 34}, "objective arrow", "white", false);
  // Drawn over the radar's map, in the radar's own rectangle until it is placed.
  const UiRect& map = *radar.Object().rect;
  marker.radarSymbol =
      ui.Overlay("ObjectiveSymbol", radar.Object(), {map.CenterX() - 8, map.CenterY() - 8, 16, 16},
                 "objective radar", "white", false);
}

// One row under the top bar, above the level's banner: the bomb, the seconds, the distance.
void BuildBombCountdown(UiBuilder& ui, SceneObject& hud, SceneObject& player) {
  constexpr UiRect kRow{470, 60, 380, 40};
  SceneObject& holder = ui.Object("BombCountdown", hud, kRow);
  auto& countdown = holder.AddComponent<BombCountdown>();
  countdown.player = player;
  SceneObject& panel = SeeThroughPanel(ui, "BombPanel", holder, kRow, "#0a0e14c0", false);
  countdown.panel = panel;
  ui.Overlay("BombIcon", panel, {kRow.x + 6, kRow.y + 2, 36, 36}, "mission type 5");
  countdown.secondsText =
      ui.Label("Seconds", panel, {kRow.x + 50, kRow.y, 90, kRow.height}, "", 36, "white");
  countdown.distanceText =
      ui.Label("SafeDistance", panel, {kRow.x + 140, kRow.y, 254, kRow.height}, "", 22, "white");
}

void BuildLossReason(UiBuilder& ui, SceneObject& lost) {
  Text& line = ui.Label("LossReason", lost, {240, 164, 800, 34}, "", 28, "orange");
  line.Object().AddComponent<LossReason>().line = line;
}

}  // namespace

void MissionReadouts::Build(UiBuilder& ui, GameManager& game, RadarScreen& radar,
                            SceneObject& player, Camera& camera) {
  if (SceneObject* hud = game.pnGamePlay.Get()) {
    BuildMarker(ui, *hud, radar, player, camera);
    BuildBombCountdown(ui, *hud, player);
  }
  if (SceneObject* lost = game.pnGameOver.Get()) BuildLossReason(ui, *lost);
}

}  // namespace sp

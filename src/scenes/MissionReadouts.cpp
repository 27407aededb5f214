#include "scenes/MissionReadouts.h"

#include "mission/BombCountdown.h"
#include "mission/LossReason.h"
#include "mission/ObjectiveMarker.h"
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

void BuildBombCountdown(UiBuilder& ui, SceneObject& hud, SceneObject& player) {
  SceneObject& holder = ui.Object("BombCountdown", hud, {520, 56, 240, 84});
  auto& countdown = holder.AddComponent<BombCountdown>();
  countdown.player = player;
  SceneObject& panel =
      SeeThroughPanel(ui, "BombPanel", holder, {520, 56, 240, 84}, "#0a0e14b0", false);
  countdown.panel = panel;
  ui.Overlay("BombIcon", panel, {530, 62, 44, 44}, "mission type 5");
  countdown.secondsText = ui.Label("Seconds", panel, {580, 58, 170, 48}, "", 40, "white");
  countdown.distanceText = ui.Label("SafeDistance", panel, {526, 108, 228, 28}, "", 20, "white");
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

#include "app/GraphicsPreset.h"

#include "behaviours/GraphicsSwitch.h"
#include "profile/KeyCatalogue.h"

namespace sp {

void GraphicsPreset::Apply(const SettingsStore& store, GameView& view) {
  view.Scene().SetQuality(GraphicsSwitch::Low(store) ? SceneRenderer::Quality::Low
                                                     : SceneRenderer::Quality::High);
}

void GraphicsPreset::Timed(SettingsStore& store, double drawSeconds) {
  if (frames_ > kSkipped + kTimed || !Read(store, keys::graphics).empty()) return;
  if (++frames_ <= kSkipped) return;
  seconds_ += drawSeconds;
  if (frames_ == kSkipped + kTimed)
    Write(store, keys::graphics, seconds_ / kTimed > kSlowSeconds ? "Low" : "High");
}

}  // namespace sp

// The scenario check of what reaches the sound: `expect volume music X` and
// `expect volume effects X`, the volume the runtime's audio plays at (0 silent to 1 full).
#include "app/ScenarioChecks.h"
#include "platform/core/Runtime.h"

namespace sp {
namespace {

SP_SCENARIO_CHECK("volume", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(2);
  const bool music = ctx.Args().Choice(0, {"effects", "music"}) == 1;
  const AudioService& audio = ctx.GetRuntime().Audio();
  ctx.Expect(ctx.Args().ValueFrom(1), music ? audio.MusicVolume() : audio.EffectsVolume(),
             music ? "the music volume" : "the effects volume");
})

}  // namespace
}  // namespace sp

#include "behaviours/AudioVolumes.h"

#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

void AudioVolumes::Awake() {
  if (instance) {
    GetRuntime().Destroy(Object());
    return;
  }
  instance = this;
  GetRuntime().DontDestroyOnLoad(Object());
  Update();
}

void AudioVolumes::Update() {
  Runtime& runtime = GetRuntime();
  const PlayerOptions& options = options_.Get(runtime.Store());
  runtime.Audio().SetVolumes(options.musicVolume, options.effectsVolume);
}

SP_DESCRIBE(AudioVolumes, c) {
  c.Static("instance", &AudioVolumes::instance);
}

}  // namespace sp

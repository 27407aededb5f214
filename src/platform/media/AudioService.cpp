#include "platform/media/AudioService.h"

#include <algorithm>

#include "platform/media/AudioSink.h"

namespace sp {

void AudioService::SetSink(AudioSink* sink) {
  sink_ = sink;
  if (sink_) sink_->SetVolumes(musicVolume_, effectsVolume_);
}

void AudioService::PlayOneShot(const AudioClip& clip) {
  if (!clip) return;  // no clip configured: nothing to play
  played_.push_back(clip.name);
  if (sink_) sink_->PlayOneShot(clip.name);
}

// Loops are not recorded in played_.
void AudioService::PlayLoop(const AudioClip& clip) {
  if (clip && sink_) sink_->PlayLoop(clip.name);
}

void AudioService::StopLoop(const AudioClip& clip) {
  if (clip && sink_) sink_->StopLoop(clip.name);
}

void AudioService::SetVolumes(float music, float effects) {
  // A value outside the range (or not a number) plays as the nearest end of it.
  auto level = [](float v) { return v >= 0 ? std::min(v, 1.0f) : 0.0f; };
  music = level(music), effects = level(effects);
  if (music == musicVolume_ && effects == effectsVolume_) return;
  musicVolume_ = music, effectsVolume_ = effects;
  if (sink_) sink_->SetVolumes(music, effects);
}

void AudioService::SetPaused(bool paused) {
  paused_ = paused;
  if (sink_) sink_->SetPaused(paused);
}

}  // namespace sp

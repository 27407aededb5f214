#include "platform/media/AudioService.h"

#include <algorithm>

#include "platform/media/AudioSink.h"

namespace sp {

void AudioService::SetSink(AudioSink* sink) {
  sink_ = sink;
  if (sink_) sink_->SetVolumes(musicVolume_, effectsVolume_);
}

void AudioService::SetVolumes(float music, float effects) {
  musicVolume_ = std::clamp(music, 0.0f, 1.0f);
  effectsVolume_ = std::clamp(effects, 0.0f, 1.0f);
  if (sink_) sink_->SetVolumes(musicVolume_, effectsVolume_);
}

void AudioService::PlayOneShot(const AudioClip& clip) {
  if (!clip) return;  // no clip configured: nothing to play
  played_.push_back(clip.name);
  if (sink_) sink_->PlayOneShot(clip.name);
}

void AudioService::PlayLoop(const AudioClip& clip) {
  if (clip && sink_) sink_->PlayLoop(clip.name);
}

void AudioService::StopLoop(const AudioClip& clip) {
  if (clip && sink_) sink_->StopLoop(clip.name);
}

void AudioService::SetPaused(bool paused) {
  paused_ = paused;
  if (sink_) sink_->SetPaused(paused);
}

}  // namespace sp

/*
 * Passes sounds and the pause on to the sink; without a sink, one-shots are still recorded and the
 * paused flag is still kept.
 */
#include "platform/media/AudioService.h"

#include "platform/media/AudioSink.h"

namespace sp {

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

void AudioService::SetPaused(bool paused) {
  paused_ = paused;
  if (sink_) sink_->SetPaused(paused);
}

}  // namespace sp

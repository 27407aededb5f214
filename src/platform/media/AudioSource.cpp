/*
 * Turns Play and Stop into calls on the runtime's audio service, as a loop or a one-shot depending
 * on `loop`. playing_ says that Play was called and Stop has not been since.
 */
#include "platform/media/AudioSource.h"

#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

SP_DESCRIBE(AudioSource, c) {
  c.Operation("Play", &AudioSource::Play);
  c.Operation("Stop", &AudioSource::Stop);
  c.Operation("PlayOneShot", &AudioSource::PlayOneShot);
  c.Field("clip", &AudioSource::clip);
  c.Field("loop", &AudioSource::loop);
  c.Field("mute", &AudioSource::mute);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot) {
  if (!mute) GetRuntime().Audio().PlayOneShot(oneShot);
}

void AudioSource::Play() {
  // Without `loop`, each Play sounds the clip again.
  if (playing_ && loop) return;  // the music goes on
  playing_ = true;
  if (mute) return;
  if (loop)
    GetRuntime().Audio().PlayLoop(clip);
  else
    GetRuntime().Audio().PlayOneShot(clip);
}

void AudioSource::Stop() {
  // Only a loop is stopped; a one-shot already begun is left to run out.
  if (playing_ && loop) GetRuntime().Audio().StopLoop(clip);
  playing_ = false;
}

}  // namespace sp

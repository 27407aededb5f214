#include "platform/sdl/SdlAudioSink.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/core/Log.h"
#include "platform/sdl/QuietSoundLibraries.h"
#include "platform/sdl/ToneSynth.h"

namespace sp {

SdlAudioSink::SdlAudioSink(Log& log) {
  QuietSoundLibraries::Install();
  auto silent = [&log] {
    std::cerr << kNoDevice << "\n";
    log.Write(kNoDevice);
  };
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    silent();
    return;
  }
  SDL_AudioSpec want{};
  want.freq = ToneSynth::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &SdlAudioSink::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    silent();
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudioSink::~SdlAudioSink() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SdlAudioSink::Callback(void* self, std::uint8_t* stream, int length) {
  static_cast<SdlAudioSink*>(self)->Mix(reinterpret_cast<float*>(stream),
                                        static_cast<std::size_t>(length) / sizeof(float));
}

void SdlAudioSink::Mix(float* out, std::size_t count) {
  std::fill(out, out + count, 0.0f);
  if (paused_) return;
  for (Voice& v : voices_) {
    const std::vector<float>& s = *v.samples;
    const float volume = v.loop ? musicVolume_ : effectsVolume_;
    if (volume <= 0) {  // silence: the voice runs on unheard
      if (v.loop && !s.empty()) v.position = (v.position + count) % s.size();
      if (!v.loop) v.position = std::min(s.size(), v.position + count);
      continue;
    }
    for (std::size_t i = 0; i < count && !s.empty(); ++i) {
      if (v.position >= s.size()) {
        if (!v.loop) break;
        v.position = 0;
      }
      out[i] += s[v.position++] * volume;
    }
  }
  // A soft limit, so overlapping shots do not clip harshly.
  for (std::size_t i = 0; i < count; ++i) out[i] = std::tanh(out[i]);
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.position >= v.samples->size(); });
}

void SdlAudioSink::Add(const std::string& clip, bool loop) {
  if (device_ == 0 || clip.empty()) return;
  auto& cache = loop ? music_ : oneShots_;
  auto it = cache.find(clip);
  if (it == cache.end())
    it = cache
             .emplace(clip, std::make_shared<const std::vector<float>>(
                                loop ? ToneSynth::Music(clip) : ToneSynth::OneShot(clip)))
             .first;
  SDL_LockAudioDevice(device_);
  if (loop && std::any_of(voices_.begin(), voices_.end(),
                          [&](const Voice& v) { return v.loop && v.clip == clip; })) {
    SDL_UnlockAudioDevice(device_);
    return;  // that music already plays
  }
  if (voices_.size() >= kMaxVoices) {
    auto oldest =
        std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.loop; });
    if (oldest != voices_.end()) voices_.erase(oldest);
  }
  if (voices_.size() < kMaxVoices) voices_.push_back({clip, it->second, 0, loop});
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioSink::PlayOneShot(const std::string& clip) {
  Add(clip, false);
}
void SdlAudioSink::PlayLoop(const std::string& clip) {
  Add(clip, true);
}

void SdlAudioSink::StopLoop(const std::string& clip) {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  std::erase_if(voices_, [&](const Voice& v) { return v.loop && v.clip == clip; });
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioSink::SetVolumes(float music, float effects) {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  musicVolume_ = music, effectsVolume_ = effects;
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioSink::SetPaused(bool paused) {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  paused_ = paused;
  SDL_UnlockAudioDevice(device_);
}

}  // namespace sp

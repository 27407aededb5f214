#include "platform/sdl/SdlAudioSink.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/sdl/QuietSoundLibraries.h"

namespace sp {
namespace {

// The MIX_MAX_VOLUME steps of a volume between 0 and 1.
int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The length of a decoded WAV in seconds.
double WavSeconds(const SDL_AudioSpec& format, Uint32 bytes) {
  const int frame = SDL_AUDIO_BITSIZE(format.format) / 8 * std::max<int>(1, format.channels);
  return format.freq > 0 ? static_cast<double>(bytes) / frame / format.freq : 0;
}

}  // namespace

SdlAudioSink::SdlAudioSink(Log& log) : log_(log) {
  QuietSoundLibraries::Install();
  auto silent = [&log] {
    std::cerr << kNoDevice << "\n";
    log.Write(kNoDevice);
  };
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    silent();
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
    silent();
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kEffectChannels);
}

SdlAudioSink::~SdlAudioSink() {
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  for (auto& [name, chunk] : effects_) Mix_FreeChunk(chunk);
  for (auto& [name, music] : music_) Mix_FreeMusic(music);
  if (open_) Mix_CloseAudio();
  Mix_Quit();
}

bool SdlAudioSink::Load(const std::string& assetsFolder, std::string& error) {
  return LoadFolder(assetsFolder + "/sounds", false, error) &&
         LoadFolder(assetsFolder + "/music", true, error);
}

bool SdlAudioSink::LoadFolder(const std::string& folder, bool music, std::string& error) {
  std::error_code failed;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, failed))
    if (entry.path().extension() == ".wav" || entry.path().extension() == ".ogg")
      files.push_back(entry.path());
  if (failed) {
    error = folder + ": " + failed.message();
    return false;
  }
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& file : files) {
    const std::string path = file.string(), name = file.stem().string();
    if (file.extension() == ".wav") {
      // Decoded by SDL itself first, so that a broken file is found with or without a device.
      SDL_AudioSpec format{};
      Uint8* samples = nullptr;
      Uint32 bytes = 0;
      if (!SDL_LoadWAV(path.c_str(), &format, &samples, &bytes)) {
        error = path + ": not a WAV sound (" + SDL_GetError() + ")";
        return false;
      }
      seconds_[name] = WavSeconds(format, bytes);
      SDL_FreeWAV(samples);
    }
    if (!open_) continue;
    if (music) {
      Mix_Music* loaded = Mix_LoadMUS(path.c_str());
      if (!loaded) {
        error = path + ": not a sound (" + Mix_GetError() + ")";
        return false;
      }
      music_[name] = loaded;
    } else {
      Mix_Chunk* loaded = Mix_LoadWAV(path.c_str());
      if (!loaded) {
        error = path + ": not a sound (" + Mix_GetError() + ")";
        return false;
      }
      effects_[name] = loaded;
      if (!seconds_.count(name)) seconds_[name] = loaded->alen / 4.0 / kRate;
    }
  }
  return true;
}

double SdlAudioSink::Seconds(const std::string& clip) const {
  auto it = seconds_.find(clip);
  return it == seconds_.end() ? 0 : it->second;
}

void SdlAudioSink::Missing(const std::string& clip) {
  if (missing_.emplace(clip, true).second)
    log_.Write("No sound file for the clip \"" + clip + "\" in assets/, played silent");
}

void SdlAudioSink::PlayOneShot(const std::string& clip) {
  if (!open_ || clip.empty()) return;
  auto it = effects_.find(clip);
  if (it == effects_.end()) return Missing(clip);
  int channel = Mix_PlayChannel(-1, it->second, 0);
  if (channel < 0) {
    // Every channel busy: the oldest sound gives way.
    channel = Mix_GroupOldest(-1);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channel = Mix_PlayChannel(channel, it->second, 0);
  }
  if (channel >= 0 && paused_) Mix_Pause(channel);  // it starts when the pause ends
}

void SdlAudioSink::PlayLoop(const std::string& clip) {
  if (!open_ || clip.empty() || clip == playingMusic_) return;  // that music already plays
  auto it = music_.find(clip);
  if (it == music_.end()) return Missing(clip);
  if (Mix_PlayMusic(it->second, -1) != 0) {
    log_.Write("The music \"" + clip + "\" cannot play: " + Mix_GetError());
    return;
  }
  playingMusic_ = clip;
  if (paused_) Mix_PauseMusic();
}

void SdlAudioSink::StopLoop(const std::string& clip) {
  if (!open_ || clip != playingMusic_) return;
  Mix_HaltMusic();
  playingMusic_.clear();
}

void SdlAudioSink::SetPaused(bool paused) {
  paused_ = paused;
  if (!open_) return;
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

void SdlAudioSink::SetVolumes(float music, float effects) {
  if (!open_) return;
  Mix_VolumeMusic(MixerVolume(music));
  Mix_Volume(-1, MixerVolume(effects));
}

}  // namespace sp

/*
 * Runs the splash as a series of operations driven by an animation. Start only plays the clip; the
 * operations are bound by name so that clip events can call them to change the text, play sounds,
 * fit the layout and load the next scene. The sounds share one path through the audio source on
 * this object.
 */
#include "frontend/Splash.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/media/Animation.h"
#include "platform/media/AudioSource.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

SP_DESCRIBE(Splash, c) {
  c.Field("SplashText", &Splash::SplashText);
  c.Field("KeySound", &Splash::KeySound);
  c.Field("KeySoundEnd", &Splash::KeySoundEnd);
  c.Field("BackSpace", &Splash::BackSpace);
  c.Field("BackGroundSFX", &Splash::BackGroundSFX);
  c.Field("Title", &Splash::Title);
  c.Field("Back", &Splash::Back);
  c.Field("Text", &Splash::Text);
  c.Field("domainPrefix", &Splash::domainPrefix);
  c.Field("domainSuffix", &Splash::domainSuffix);
  c.Field("lastPiece", &Splash::lastPiece);
  c.Field("completeDomain", &Splash::completeDomain);
  // Clip events find operations by these strings, so a changed name must also change in the clips
  // that use it.
  c.Operation("Games", &Splash::Games);
  c.Operation("Backspace", &Splash::Backspace);
  c.Operation("PlayBackGroundMusic", &Splash::PlayBackGroundMusic);
  c.Operation("ScreenOrienationCheck", &Splash::ScreenOrienationCheck);
  c.Operation("SplashEnd", &Splash::SplashEnd);
  c.Operation("TitleEnd", &Splash::TitleEnd);
  c.Operation("PlayAudioClip", &Splash::PlayAudioClip);
}

void Splash::Start() {
  if (Animation* animation = Object().GetComponent<Animation>())
    animation->Play(kClip);
  else
    GetRuntime().GetLog().Write("Splash: no animation player on \"" + Object().Name() + "\"");
}

void Splash::Games(const std::string& Games) {
  // Each call replaces the whole text: the argument "br" shows domainPrefix, then "br", then
  // domainSuffix.
  if (SplashText) SplashText->text = domainPrefix + Games + domainSuffix;
  // Only an exact match with lastPiece gets the closing key sound.
  PlayOneShot(Games == lastPiece ? KeySoundEnd : KeySound);
}

void Splash::Backspace() {
  // The finished text is set in one step, whatever was shown before.
  if (SplashText) SplashText->text = completeDomain;
  PlayOneShot(BackSpace);
}

void Splash::PlayBackGroundMusic() {
  PlayOneShot(BackGroundSFX);
}

void Splash::ScreenOrienationCheck() {
  const Device& device = GetRuntime().GetDevice();
  // A square screen counts as landscape.
  bool portrait = device.ScreenWidth() < device.ScreenHeight();
  // Checked before anything moves, so the layout is not left half applied.
  if (!Back || !Text) {
    GetRuntime().GetLog().Write("Splash: Back or Text is not set, layout left as it is");
    return;
  }
  Back->SetLocalPosition({0, 29, 0});
  if (portrait) {
    Back->SetLocalScale({0.28f, 0.28f, 0.28f});
    Text->SetLocalPosition({0, -38, 0});
    Text->SetLocalScale({0.24f, 0.24f, 0.24f});
  } else {
    Back->SetLocalScale({0.42f, 0.42f, 0.42f});
    Text->SetLocalPosition({0, -83, 0});
    Text->SetLocalScale({0.42f, 0.42f, 0.42f});
  }
}

void Splash::SplashEnd() {
  PlayOneShot(Title);
}

// The scene to load is named by the caller's argument.
void Splash::TitleEnd(const std::string& Level) {
  GetRuntime().LoadScene(Level);
}

void Splash::PlayAudioClip(const AudioClip& SFX) {
  PlayOneShot(SFX);
}

// Without an audio source the sound is logged by clip name and the splash carries on.
void Splash::PlayOneShot(const AudioClip& clip) {
  if (AudioSource* source = Object().GetComponent<AudioSource>())
    source->PlayOneShot(clip);
  else
    GetRuntime().GetLog().Write("Splash: no audio source for \"" + clip.name + "\"");
}

}  // namespace sp

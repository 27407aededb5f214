#pragma once
// The animated splash of the first scene. Its clip "Splash" drives it through events: a
// typewriter text that spells out the studio's web domain piece by piece with key sounds, the
// background music, a layout for portrait or landscape screens, the title sound, and at the end
// the load of the hand-over scene. Its clips play as one-shots through the audio source on its
// object.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/media/AudioClip.h"
#include "platform/ui/Text.h"

namespace sp {

class Splash : public Component {
  SP_COMPONENT(Splash)
 public:
  static constexpr const char* kClip = "Splash";
  // The scene a launch of the app starts with, which holds the splash.
  static constexpr const char* kFirstScene = "Splash";

  Handle<sp::Text> SplashText;
  AudioClip KeySound;
  AudioClip KeySoundEnd;
  AudioClip BackSpace;
  AudioClip BackGroundSFX;
  AudioClip Title;
  Handle<SceneObject> Back;
  Handle<SceneObject> Text;
  // The studio's domain as the typewriter shows it: prefix + piece + suffix while typing, the
  // complete domain once corrected; the last piece gets the end key sound.
  std::string domainPrefix;
  std::string domainSuffix;
  std::string lastPiece;
  std::string completeDomain;

  void Games(const std::string& Games);
  void Backspace();
  void PlayBackGroundMusic();
  // Places and scales Back and Text for a portrait screen, or for a landscape or square one.
  void ScreenOrienationCheck();
  void SplashEnd();
  void TitleEnd(const std::string& Level);
  void PlayAudioClip(const AudioClip& SFX);

  void Start() override;

 private:
  void PlayOneShot(const AudioClip& clip);
};

}  // namespace sp

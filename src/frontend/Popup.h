#pragma once
// The in-game toast: a short notice (a reward confirmed, a purchase refused) that an animation
// shows over the current screen and hides again. One toast serves the whole run in every scene;
// a scene that brings its own removes it at creation.
#include <string>

#include "ads/RewardToast.h"
#include "frontend/ToastLength.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/media/Animation.h"
#include "platform/ui/Text.h"

namespace sp {

class Popup : public Component, public RewardToast {
  SP_COMPONENT(Popup)
 public:
  static constexpr const char* kNormalClip = "toast_message";
  static constexpr const char* kLongClip = "toast_message_long";

  static inline Handle<Popup> instance;
  Handle<Animation> toastAnim;
  Handle<Text> textToastContent;

  // Shows `content` upper-cased (colour markup included). A toast asked for while another is up
  // replaces the text at once; a clip that is already playing goes on without rewinding.
  void ShowToastMessage(const std::string& content, ToastLength length);
  // The ad service's reward confirmations: long toasts.
  void ShowRewardToast(const std::string& text) override;

  void Awake() override;
};

}  // namespace sp

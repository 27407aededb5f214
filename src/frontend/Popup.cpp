/*
 * Shows toasts by setting a text and playing one of two clips over it. The first popup to wake
 * takes the shared handle and is kept through scene loads; a later one destroys itself. Reward
 * confirmations take the same path as other toasts.
 */
#include "frontend/Popup.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {
namespace {

// Upper-cases the ASCII letters; other bytes (markup signs, UTF-8 sequences) stay as they are.
std::string UpperCase(std::string text) {
  for (char& ch : text)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return text;
}

}  // namespace

SP_DESCRIBE(Popup, c) {
  c.Static("instance", &Popup::instance);
  c.Field("toastAnim", &Popup::toastAnim);
  c.Field("textToastContent", &Popup::textToastContent);
  c.Operation("ShowToastMessage", &Popup::ShowToastMessage);
}

void Popup::Awake() {
  if (instance) {
    // Destroys the whole object, and the return leaves the shared handle on the first popup.
    GetRuntime().Destroy(Object());
    return;
  }
  instance = this;
  GetRuntime().DontDestroyOnLoad(Object());
}

void Popup::ShowToastMessage(const std::string& content, ToastLength length) {
  // Both parts are needed; otherwise the message goes to the log.
  if (!textToastContent || !toastAnim) {
    GetRuntime().GetLog().Write("Popup: toast has no text or animation, not shown: " + content);
    return;
  }
  textToastContent->text = UpperCase(content);
  toastAnim->Play(length == ToastLength::Long ? kLongClip : kNormalClip);
}

void Popup::ShowRewardToast(const std::string& text) {
  ShowToastMessage(text, ToastLength::Long);
}

}  // namespace sp

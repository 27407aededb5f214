/*
 * Enabling the object plays the clip and shows the subtitle, either of which may be unset, then
 * books the subtitle's removal.
 */
#include "mission/VoiceLine.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

void VoiceLine::OnEnable() {
  if (clip) GetRuntime().Audio().PlayOneShot(clip);
  if (!subtitle) return;
  subtitle->text = line;
  subtitle->Object().SetActive(true);
  Invoke(
      [this] {
        // The text is compared again because another line may have taken over the subtitle
        // meanwhile; that one must stay visible.
        if (subtitle && subtitle->text == line) subtitle->Object().SetActive(false);
      },
      subtitleSeconds);
}

SP_DESCRIBE(VoiceLine, c) {
  c.Field("clip", &VoiceLine::clip);
  c.Field("line", &VoiceLine::line);
  c.Field("subtitle", &VoiceLine::subtitle);
  c.Field("subtitleSeconds", &VoiceLine::subtitleSeconds);
}

}  // namespace sp

/*
 * Builds a fade clip once in Awake and restarts it from OnEnable; the clip's closing event calls
 * Hide, which deactivates the object until it is next shown.
 */
#include "kits/FadeAway.h"

#include "platform/core/SceneObject.h"
#include "platform/media/Animation.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

void FadeAway::Awake() {
  Animation* animation = Object().GetComponent<Animation>();
  if (!animation) animation = &Object().AddComponent<Animation>();
  if (animation->FindClip(kClip)) return;
  AnimationClip clip;
  clip.name = kClip;
  clip.length = seconds;
  // With seconds at 1.6 the object is opaque from 0.12 to 0.96 and gone at 1.6.
  clip.opacity = {{0, 0}, {0.12f, 1}, {seconds * 0.6f, 1}, {seconds, 0}};
  clip.events = {{seconds, "Hide", {}}};
  animation->AddClip(clip);
}

void FadeAway::OnEnable() {
  if (Animation* animation = Object().GetComponent<Animation>()) {
    animation->Stop();
    animation->Play(kClip);
  }
}

void FadeAway::Hide() {
  Object().SetActive(false);
}

SP_DESCRIBE(FadeAway, c) {
  c.Field("seconds", &FadeAway::seconds);
  // The clip's event uses this same name, so change both together.
  c.Operation("Hide", &FadeAway::Hide);
}

}  // namespace sp

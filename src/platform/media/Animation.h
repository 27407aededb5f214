#pragma once
// An animation player: holds clips by name and plays one at a time in game time (or real time
// with `unscaledTime`). Events fire in time order as the clip passes them, through send-message
// on this object. A clip played during a frame starts moving in the next one, like a wait begun
// then. Playing the clip that is already playing goes on without rewinding; playing
// another one starts it from 0. A clip that is not looping stops at its end.
// A clip's slide track moves the object's rectangle (and those under it) from where it rests;
// playing such a clip puts the object at the track's first key at once.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/media/AnimationClip.h"

namespace sp {

class Animation : public Component {
  SP_COMPONENT(Animation)
 public:
  std::vector<AnimationClip> clips;
  bool unscaledTime = false;
  std::string playAutomatically;  // a clip to play when the component starts, or ""
  // The opacity before any clip has played (0 for something that fades in the first time it
  // plays, such as a toast waiting for its first notice).
  float idleOpacity = 1;

  void AddClip(AnimationClip clip);
  const AnimationClip* FindClip(const std::string& name) const;
  // Plays a clip by name; returns false (and logs) when there is no such clip.
  bool Play(const std::string& name);
  void Stop();
  // The clip playing now, or "".
  const std::string& Playing() const { return playing_; }
  bool IsPlaying() const { return !playing_.empty(); }
  float ClipTime() const { return static_cast<float>(time_); }
  // The opacity of the playing clip at its current time; after a clip ran to its end, the
  // opacity at its end; 1 when the clip has no track and after Stop(); `idleOpacity` before any
  // clip played.
  float Opacity() const;

  void Start() override;
  void Update() override;

 private:
  static float OpacityAt(const AnimationClip& clip, double time);
  // Moves the object to the clip's slide offset at `time` (nothing for a clip without a track).
  void SlideTo(const AnimationClip& clip, double time);

  std::string playing_;
  double time_ = 0;
  std::size_t nextEvent_ = 0;
  long playFrame_ = -1;      // the frame Play was called in: the clip time moves from the next
  unsigned playSerial_ = 0;  // changes with every Play and Stop, so events notice a switch
  float restOpacity_ = 1;    // the opacity while no clip plays
  bool played_ = false;      // a clip has played (or Stop was called) since the start
  float slideX_ = 0, slideY_ = 0;  // the slide offset the object stands at now
};

}  // namespace sp

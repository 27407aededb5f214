/*
 * Moves the playing clip forward once per Update: adds the frame's time, sets the slide offset,
 * then sends the events passed, and goes round again for each loop end reached in that frame.
 * Event handlers may call Play or Stop; both change playSerial_, by which the running update
 * notices and leaves the new state alone. Clips are looked up by name again after events, since a
 * handler may change the list.
 */
#include "platform/media/Animation.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/time/GameTime.h"
#include "platform/ui/UiLayout.h"

namespace sp {

SP_DESCRIBE(Animation, c) {
  c.Operation("Play", &Animation::Play);
  c.Operation("Stop", &Animation::Stop);
  c.Field("unscaledTime", &Animation::unscaledTime);
  c.Field("playAutomatically", &Animation::playAutomatically);
}

void Animation::AddClip(AnimationClip clip) {
  for (AnimationClip& existing : clips) {
    if (existing.name == clip.name) {
      // If this clip is playing, the new one takes over at the current time.
      existing = std::move(clip);
      return;
    }
  }
  clips.push_back(std::move(clip));
}

const AnimationClip* Animation::FindClip(const std::string& name) const {
  for (const AnimationClip& clip : clips)
    if (clip.name == name) return &clip;
  return nullptr;
}

bool Animation::Play(const std::string& name) {
  auto it = std::find_if(clips.begin(), clips.end(),
                         [&](const AnimationClip& clip) { return clip.name == name; });
  if (it == clips.end()) {
    GetRuntime().GetLog().Write("Animation on '" + Object().Name() + "': there is no clip named '" +
                                name + "'");
    return false;
  }
  if (playing_ == name) return true;  // goes on without rewinding
  // Update walks the events by index and stops at the first one still to come, so they must be in
  // time order. Events with equal times keep the order they were listed in.
  std::stable_sort(
      it->events.begin(), it->events.end(),
      [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  playing_ = name;
  time_ = 0;
  nextEvent_ = 0;
  playFrame_ = GetRuntime().Time().frameCount;
  ++playSerial_;
  played_ = true;
  SlideTo(*it, 0);
  return true;
}

// The object stays at its present slide offset, and the next slide track moves it on from there.
void Animation::Stop() {
  playing_.clear();
  time_ = 0;
  nextEvent_ = 0;
  restOpacity_ = 1;
  ++playSerial_;
  played_ = true;
}

void Animation::Start() {
  if (!playAutomatically.empty()) Play(playAutomatically);
}

void Animation::Update() {
  if (playing_.empty()) return;
  const GameTime& clock = GetRuntime().Time();
  if (clock.frameCount != playFrame_)
    time_ += unscaledTime ? clock.unscaledDeltaTime : clock.deltaTime;
  const unsigned serial = playSerial_;
  // Fires the events passed up to `until`; false when an event switched or stopped the clip.
  auto fireUpTo = [&](double until) {
    while (true) {
      const AnimationClip* clip = FindClip(playing_);
      if (!clip || nextEvent_ >= clip->events.size()) return clip != nullptr;
      const AnimationEvent& event = clip->events[nextEvent_];
      if (event.time > until + GameTime::kEpsilon) return true;
      // Counted before it is sent: a handler that starts a clip sets nextEvent_ to 0, and counting
      // afterwards would skip that clip's first event.
      ++nextEvent_;
      AnimationEvent copy = event;  // the handler may change the clip list
      Object().SendMessage(copy.operation, copy.argument);
      if (playSerial_ != serial || !IsAlive()) return false;
    }
  };
  while (true) {
    const AnimationClip* clip = FindClip(playing_);
    if (!clip) {
      playing_.clear();
      return;
    }
    const double length = clip->length;
    if (time_ + GameTime::kEpsilon < length) {
      SlideTo(*clip, time_);
      fireUpTo(time_);
      return;
    }
    // The end of the clip was reached: its last events fire, then it stops or starts over.
    const bool loop = clip->loop && length > 0;
    SlideTo(*clip, length);
    // After a switch, time_ and nextEvent_ belong to the clip the handler started, so nothing
    // below may touch them.
    if (!fireUpTo(length)) return;
    // A handler may have added clips and so moved the list's storage, which would leave the old
    // pointer dangling.
    clip = FindClip(playing_);
    if (!loop) {
      restOpacity_ = clip ? OpacityAt(*clip, length) : 1;
      playing_.clear();
      time_ = length;
      return;
    }
    // The time past the end carries over: a looping clip of length 1 at 0.9 with a frame of 0.3
    // reaches 1.2, fires its events up to 1, then goes round again at 0.2. A frame longer than the
    // clip fires each round's events.
    time_ -= length;
    nextEvent_ = 0;
  }
}

float Animation::OpacityAt(const AnimationClip& clip, double time) {
  const auto& keys = clip.opacity;
  if (keys.empty()) return 1;
  if (time <= keys.front().first) return keys.front().second;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const auto& [t1, v1] = keys[i];
    if (time > t1) continue;
    const auto& [t0, v0] = keys[i - 1];
    if (t1 <= t0) return v1;
    // With keys (0, 0) and (0.5, 1), time 0.2 gives 0 + 1 * 0.2 / 0.5 = 0.4.
    return static_cast<float>(v0 + (v1 - v0) * (time - t0) / (t1 - t0));
  }
  return keys.back().second;
}

void Animation::SlideTo(const AnimationClip& clip, double time) {
  const auto& keys = clip.slide;
  if (keys.empty()) return;
  SlideKey at = keys.back();
  if (time <= keys.front().time) {
    at = keys.front();
  } else {
    for (std::size_t i = 1; i < keys.size(); ++i) {
      const SlideKey& k1 = keys[i];
      if (time > k1.time) continue;
      const SlideKey& k0 = keys[i - 1];
      const float f =
          k1.time <= k0.time ? 1 : static_cast<float>((time - k0.time) / (k1.time - k0.time));
      at = {static_cast<float>(time), k0.x + (k1.x - k0.x) * f, k0.y + (k1.y - k0.y) * f};
      break;
    }
  }
  // Shifts only by the difference from the present offset: standing at x 10 with the track at 25,
  // the object moves by 15. No rest position is stored, so moves made by other code are kept.
  UiLayout::Shift(Object(), at.x - slideX_, at.y - slideY_);
  slideX_ = at.x;
  slideY_ = at.y;
}

float Animation::Opacity() const {
  const AnimationClip* clip = playing_.empty() ? nullptr : FindClip(playing_);
  if (clip) return OpacityAt(*clip, time_);
  return played_ ? restOpacity_ : idleOpacity;
}

}  // namespace sp

#pragma once
// The mission's way to win a level, which a paid level skip takes. The mission flow controller
// implements it, and whoever builds the mediated ads facade tells it where the mission of the
// moment is, so the facade completes a level without knowing the mission.
namespace sp {

class LevelCompletion {
 public:
  // Completes the level as a win by play would, unless the mission has already ended.
  virtual void LevelComplete() = 0;

 protected:
  ~LevelCompletion() = default;
};

}  // namespace sp

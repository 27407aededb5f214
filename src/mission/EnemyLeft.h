#pragma once
// The mission's enemy tally: counts down as the kits report deaths, shows "left/total" and
// completes the level 2 s after the count reaches 0.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

namespace sp {

class EnemyLeft : public Component {
  SP_COMPONENT(EnemyLeft)
 public:
  static inline Handle<EnemyLeft> instance;
  int enterTotalEnimes = 0;
  Handle<Text> finalEnemyShowText;
  int myenemiesleft = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  // Hiding the tally ends its waiting routine; the next wait starts once it is shown again.
  void OnDisable() override;

  static constexpr double kCompletionDelay = 2;

 private:
  Routine CompleteLater();
  // One completion wait at a time: the count stays at 0, and starting a fresh wait every frame
  // would pile up routines for as long as the finished mission stays frozen.
  bool completionPending_ = false;
  // The count's text, made again only when a count changed.
  int shownLeft_ = -1;
  int shownTotal_ = -1;
  std::string countText_;
};

}  // namespace sp

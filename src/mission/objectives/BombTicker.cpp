#include "mission/objectives/BombTicker.h"

#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

void BombTicker::Start() {
  StartRoutine(Tick());
}

Routine BombTicker::Tick() {
  while (interval > 0) {
    if (beep) GetRuntime().Audio().PlayOneShot(beep);
    if (lamp) lamp->SetActive(true);
    co_await Seconds(interval / 2);
    if (lamp) lamp->SetActive(false);
    co_await Seconds(interval / 2);
  }
}

SP_DESCRIBE(BombTicker, c) {
  c.Field("lamp", &BombTicker::lamp);
  c.Field("beep", &BombTicker::beep);
  c.Field("interval", &BombTicker::interval);
}

}  // namespace sp

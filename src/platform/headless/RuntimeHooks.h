#pragma once
// The runtime's hooks for the program that drives it from outside, the scenario runner: game
// code cannot reach them (this folder is not in the game's include folder, and the runtime keeps
// the calls private).
#include <functional>
#include <utility>

#include "platform/core/Runtime.h"

namespace sp {

class RuntimeHooks {
 public:
  // `config` overrides: `hook` runs for each component just before its Awake.
  static void SetBeforeAwake(Runtime& runtime, std::function<void(Component&)> hook) {
    runtime.beforeAwake_ = std::move(hook);
  }
};

}  // namespace sp

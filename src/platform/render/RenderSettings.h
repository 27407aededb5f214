#pragma once
// Scene-wide look: fog.
#include <string>

namespace sp {

struct RenderSettings {
  bool fog = false;
  float fogDensity = 0.01f;
  std::string fogColor = "gray";
};

}  // namespace sp

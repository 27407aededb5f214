#pragma once
// The scene-wide look of the 3D view: the sky (a gradient from the zenith to the horizon), the
// ambient light that reaches every surface, and fog. Fog thickens with distance (exponential
// squared, by `fogDensity` per metre) towards its colour, and so does the sky near the horizon.
#include <string>

namespace sp {

struct RenderSettings {
  bool fog = false;
  float fogDensity = 0.025f;  // at 0.025 a thing 70 m away is nearly lost in the fog
  std::string fogColor = "#a9b1b8";
  std::string skyColor = "#3d78c2";
  std::string horizonColor = "#c8dbee";
  std::string ambientColor = "#8a93a3";
};

}  // namespace sp

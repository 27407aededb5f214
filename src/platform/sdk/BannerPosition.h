#pragma once
// Where the ad mediation kit places a banner: along the top or the bottom edge of the screen.
namespace sp {

enum class BannerPosition { TOP = 0, BOTTOM = 1 };

}  // namespace sp

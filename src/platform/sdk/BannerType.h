#pragma once
// The size rule of a banner of the ad mediation kit: a fixed-size banner, one as wide as the
// screen (SmartBanner), or one the network sizes to the screen (Adaptive).
namespace sp {

enum class BannerType { Banner = 0, SmartBanner = 1, Adaptive = 2 };

}  // namespace sp

// The profile reaching up into the ad services: must not build (see tests/CMakeLists.txt).
#include "ads/GoogleAds.h"

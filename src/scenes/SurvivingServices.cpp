#include "scenes/SurvivingServices.h"

namespace sp {

// Filled in as the surviving services land (the ad service and the toast first).
void CreateSurvivingServices(Runtime&) {}

}  // namespace sp

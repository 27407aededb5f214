#include "scenes/SurvivingServices.h"

#include "profile/DeductionMoney.h"

namespace sp {

// Filled in as the surviving services land (the ad service and the toast first).
void CreateSurvivingServices(Runtime& runtime) {
  DeductionMoney::CreateSurvivingWallet(runtime);
}

}  // namespace sp

#include "scenes/SurvivingServices.h"

#include "ads/AdConfig.h"
#include "ads/AdsManagers.h"
#include "ads/GoogleAds.h"
#include "behaviours/AudioVolumes.h"
#include "behaviours/DontDestroyOnLoad.h"
#include "frontend/Popup.h"
#include "frontend/ToastContent.h"
#include "menu/DeductionMoney.h"
#include "menu/MainMenuUI.h"
#include "mission/GameManager.h"
#include "notifications/FirebasePushNotification.h"
#include "platform/core/Runtime.h"
#include "platform/media/Animation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/UiBuilder.h"

namespace sp {
namespace {

// Each service object is built hidden and shown once configured, so that its created hook sees
// the configured fields both inside a scene build and between frames (the runner's `load`).

void CreateAdService(Runtime& runtime) {
  const AdConfig& config = AdConfig::Get();
  SceneObject& object = runtime.CreateObject("GoogleAds");
  object.SetActive(false);
  GoogleAds& ads = object.AddComponent<GoogleAds>();
  ads.GoogleMobileAdsAppID = config.appId;
  ads.inter = config.interstitialUnit;
  ads.Video = config.rewardedUnit;
  ads.IsTestAds = config.testAds;
  ads.maximumAdstouchcount = config.touchesPerInterstitial;
  ads.menuScene = "MainMenu";
  ads.missionScene = "GamePlay";
  object.SetActive(true);
}

// The facade reaches the wallet, the main menu and the mission through their instances of the
// moment.
void CreateMediatedAds(Runtime& runtime) {
  SceneObject& object = runtime.CreateObject("AdsManagers");
  object.SetActive(false);
  AdsManagers& ads = object.AddComponent<AdsManagers>();
  ads.missionScene = "GamePlay";
  ads.wallet = []() -> RewardWallet* { return DeductionMoney::instance.Get(); };
  ads.notices = []() -> RewardNotices* { return MainMenuUI::instance.Get(); };
  ads.mission = []() -> LevelCompletion* { return GameManager::instance.Get(); };
  object.SetActive(true);
}

void CreateToast(Runtime& runtime) {
  SceneObject& root = runtime.CreateObject("Popup");
  root.SetActive(false);
  root.rect = UiRect{0, 0, UiRect::kReferenceWidth, UiRect::kReferenceHeight};
  root.AddComponent<Canvas>().sortingOrder = 10;  // over every scene's own canvases
  Popup& popup = root.AddComponent<Popup>();

  UiBuilder ui(runtime);
  SceneObject& toast = ui.Picture("Toast", root, {290, 560, 700, 90}, "toast_back");
  Animation& animation = toast.AddComponent<Animation>();
  for (const AnimationClip& clip : ToastContent::Get().clips) animation.AddClip(clip);
  animation.idleOpacity = 0;  // unseen until the first notice fades it in

  Text& text = ui.Label("Message", toast, *toast.rect, "", 30);

  popup.toastAnim = animation;
  popup.textToastContent = text;
  root.SetActive(true);
}

// The keep-alive object: its guard keeps the first copy for the whole run and destroys every
// later one as it is created. It carries the push messaging, which so listens from the first
// scene on, once.
void CreateKeepAlive(Runtime& runtime) {
  SceneObject& object = runtime.CreateObject("PushMessaging");
  object.SetActive(false);
  object.AddComponent<DontDestroyOnLoad>();
  object.AddComponent<FirebasePushNotification>();
  object.SetActive(true);
}

// The player's volumes reach the audio from the first frame on.
void CreateAudioVolumes(Runtime& runtime) {
  runtime.CreateObject("AudioVolumes").AddComponent<AudioVolumes>();
}

void CreateServices(Runtime& runtime) {
  if (!GoogleAds::instance) CreateAdService(runtime);
  if (!Popup::instance) CreateToast(runtime);
  // The ad service confirms the rewards it pays with the run's toast.
  if (GoogleAds* ads = GoogleAds::instance.Get()) ads->rewardToast = Popup::instance;
  DeductionMoney::CreateSurvivingWallet(runtime);
  if (!AdsManagers::Instance) CreateMediatedAds(runtime);
  if (!AudioVolumes::instance) CreateAudioVolumes(runtime);
}

}  // namespace

void CreateSurvivingServices(Runtime& runtime) {
  CreateServices(runtime);
  if (!DontDestroyOnLoad::created) CreateKeepAlive(runtime);
}

void CreateFirstSceneServices(Runtime& runtime) {
  CreateServices(runtime);
  CreateKeepAlive(runtime);
}

}  // namespace sp

#include "menu/DeductionMoney.h"

#include "ads/AdsManagers.h"
#include "ads/GoogleAds.h"
#include "frontend/Popup.h"
#include "kits/GunContent.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/store/SettingsStore.h"
#include "profile/KeyCatalogue.h"
#include "profile/PriceList.h"
#include "profile/Stocks.h"

namespace sp {
namespace {

using Page = PriceList::Page;

bool Shown(const Handle<SceneObject>& panel) {
  // An unset panel counts as closed, and so does one whose parent is hidden.
  const SceneObject* object = panel.Get();
  return object && object->ActiveInHierarchy();
}

// "<color=yellow> 3 </color>": a number marked in yellow, as the give toasts show it.
std::string Marked(int number) {
  return "<color=yellow> " + std::to_string(number) + " </color>";
}

void ShowRewardedVideo(Runtime& runtime, RewardedVideoType type) {
  // The type tells the ad service which reward the video is for; no stock is changed here.
  if (GoogleAds* ads = GoogleAds::instance.Get())
    ads->ShowRewardedVideo(type);
  else
    runtime.GetLog().Write("DeductionMoney: no ad service to show a rewarded video");
}

}  // namespace

SP_DESCRIBE(DeductionMoney, c) {
  c.Field("Grenade", &DeductionMoney::Grenade);
  c.Field("isGrenade", &DeductionMoney::isGrenade);
  c.Field("isHealth", &DeductionMoney::isHealth);
  c.Field("isGunPanel", &DeductionMoney::isGunPanel);
  c.Field("GrenadesPanel", &DeductionMoney::GrenadesPanel);
  c.Field("HealthPanel", &DeductionMoney::HealthPanel);
  c.Field("GunPanel", &DeductionMoney::GunPanel);
  c.Field("coin", &DeductionMoney::coin);
  c.Static("instance", &DeductionMoney::instance);
  c.Static("survivingWallet", &DeductionMoney::survivingWallet);
  c.Operation("DeductCoin", &DeductionMoney::DeductCoin);
  c.Operation("GiveCoin", &DeductionMoney::GiveCoin);
  c.Operation("TransferHealth", &DeductionMoney::TransferHealth);
  c.Operation("GiveGrenade", &DeductionMoney::GiveGrenade);
  c.Operation("DontHaveEnoughCoinMessage", &DeductionMoney::DontHaveEnoughCoinMessage);
  c.Operation("WatchAddforCoin", &DeductionMoney::WatchAddforCoin);
  c.Operation("WatchAddforHealth", &DeductionMoney::WatchAddforHealth);
  c.Operation("WatchAddforGrendae", &DeductionMoney::WatchAddforGrendae);
  c.Operation("RewardAd", &DeductionMoney::RewardAd);
  c.Operation("IntersertitalAd", &DeductionMoney::IntersertitalAd);
}

void DeductionMoney::CreateSurvivingWallet(Runtime& runtime) {
  if (survivingWallet) return;
  SceneObject& object = runtime.CreateObject("SurvivingWallet");
  object.SetActive(false);  // hidden for good: no per-frame work outside the menu
  survivingWallet = object.AddComponent<DeductionMoney>();
  runtime.DontDestroyOnLoad(object);
  // A scene wallet that is already in charge keeps its place.
  if (!instance) instance = survivingWallet;
}

void DeductionMoney::Start() {
  instance = this;
}

// If another wallet has started since, it stays in charge.
void DeductionMoney::OnDestroy() {
  // A wallet leaving with its scene hands the payments over to the surviving one.
  if (!instance || instance.Get() == this) instance = survivingWallet;
}

void DeductionMoney::Update() {
  // At most one flag is true: when several panels are shown, grenades win over health, and health
  // over guns.
  isGrenade = Shown(GrenadesPanel);
  isHealth = !isGrenade && Shown(HealthPanel);
  isGunPanel = !isGrenade && !isHealth && Shown(GunPanel);

  SettingsStore& store = GetRuntime().Store();
  if (Read(store, keys::score) <= 0) Write(store, keys::score, 0);
}

void DeductionMoney::DeductCoin(int value) {
  SettingsStore& store = GetRuntime().Store();
  coin = Read(store, keys::score);

  const Page page = isGrenade    ? Page::Grenades
                    : isHealth   ? Page::Health
                    : isGunPanel ? Page::Guns
                                 : Page::None;
  // What the price buys there: a gun (by its entry in the gun list) or a row of the price list.
  const GunContent& guns = GunContent::Get();
  const std::optional<std::size_t> gun =
      page == Page::Guns ? guns.SoldFor(value) : std::optional<std::size_t>{};
  const PriceList::Offer* offer = PriceList::Find(page, value);
  if (gun || offer) {
    if (Read(store, keys::score) >= value) {
      coin -= value;
      if (gun)
        Write(store, *GunContent::kSlots[*gun].ownedKey, 1);
      else if (page == Page::Grenades)
        GiveGrenade(offer->packs);
      else
        TransferHealth(offer->packs);
    } else {
      DontHaveEnoughCoinMessage();
    }
  }
  Write(store, keys::score, coin);
}

void DeductionMoney::GiveCoin(int Coin) {
  Stocks::Add(GetRuntime().Store(), keys::score, Coin);
}

void DeductionMoney::TransferHealth(int value) {
  Stocks::Add(GetRuntime().Store(), keys::giveHealth, value);
  Toast("You Got " + Marked(value) + " Health .");
}

void DeductionMoney::GiveGrenade(int value2) {
  Grenade = Stocks::Add(GetRuntime().Store(), keys::grenade, value2);
  Toast("You Got " + Marked(value2) + " Grenade .");
}

void DeductionMoney::DontHaveEnoughCoinMessage() {
  Toast("You Dont Have Enough <color=yellow> Coin </color> .");
}

void DeductionMoney::WatchAddforCoin() {
  ShowRewardedVideo(GetRuntime(), RewardedVideoType::RewardedVideoCoin);
}

void DeductionMoney::WatchAddforHealth() {
  ShowRewardedVideo(GetRuntime(), RewardedVideoType::RewardedVideoHealth);
}

void DeductionMoney::WatchAddforGrendae() {
  ShowRewardedVideo(GetRuntime(), RewardedVideoType::RewardedVideoGrenade);
}

// Only leaves a mark in the store; the video itself is started by IntersertitalAd.
void DeductionMoney::RewardAd() {
  Write(GetRuntime().Store(), keys::watchaddCoin, 1);
}

void DeductionMoney::IntersertitalAd() {
  if (AdsManagers* ads = AdsManagers::Instance.Get())
    ads->ShowRewardedVideo();
  else
    GetRuntime().GetLog().Write("DeductionMoney: no mediated ads facade to show a video");
}

void DeductionMoney::Toast(const std::string& text) {
  if (Popup* popup = Popup::instance.Get())
    popup->ShowToastMessage(text, ToastLength::Long);
  else
    GetRuntime().GetLog().Write("DeductionMoney: no toast to show \"" + text + "\"");
}

}  // namespace sp

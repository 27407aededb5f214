/*
 * Keeps coins, health packs, grenades and gun ownership in the settings store and sells from a
 * fixed price list. Update notes which shop panel is shown, and DeductCoin needs that page because
 * one price can stand for several offers. Packs go through TransferHealth and GiveGrenade, which
 * store the new stock and show a toast. The static instance points to the wallet in use: Start
 * claims it, and OnDestroy passes it on to the surviving wallet.
 */
#include "profile/DeductionMoney.h"

#include <algorithm>
#include <climits>

#include "ads/GoogleAds.h"
#include "frontend/Popup.h"
#include "platform/ClassBuilder.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SettingsStore.h"

namespace sp {
namespace {

constexpr const char* kScore = "score";
constexpr const char* kHealth = "GiveHealth";
constexpr const char* kGrenade = "grenade";

enum class Page { None, Grenades, Health, Guns };

// One row of the price list: what a price buys on one page, a number of packs or a gun.
struct Offer {
  Page page;
  int price;
  int packs;           // grenades or health packs granted
  const char* gunKey;  // ownership key set to 1, or nullptr
};

constexpr Offer kPriceList[] = {
    {Page::Grenades, 5000, 3, nullptr},   {Page::Grenades, 7000, 7, nullptr},
    {Page::Grenades, 10000, 10, nullptr}, {Page::Health, 5000, 3, nullptr},
    {Page::Health, 7000, 7, nullptr},     {Page::Health, 10000, 10, nullptr},
    {Page::Guns, 1000, 0, "Pistol"},      {Page::Guns, 2000, 0, "M146"},  // the M416's key
    {Page::Guns, 4000, 0, "Mp5"},         {Page::Guns, 6000, 0, "Sniper"},
};

// Page and price together pick the row: 5000 buys 3 grenades on one page and 3 health packs on
// another. An unlisted price gives nullptr, and nothing is sold.
const Offer* FindOffer(Page page, int price) {
  for (const Offer& offer : kPriceList)
    if (offer.page == page && offer.price == price) return &offer;
  return nullptr;
}

// A panel whose handle resolves to nothing counts as hidden.
bool Shown(const Handle<SceneObject>& panel) {
  const SceneObject* object = panel.Get();
  return object && object->ActiveInHierarchy();
}

// A stock plus an amount, held at the int range: a huge reward must not wrap a balance round to
// a negative number, which the balance floor would then turn into 0 coins.
int AddToStock(int stock, int amount) {
  // The sum is made in long long, where 2147483647 + 1 does not overflow; the clamp then brings it
  // back to INT_MAX.
  const long long sum = static_cast<long long>(stock) + amount;
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// "<color=yellow> 3 </color>": a number marked in yellow, as the give toasts show it.
std::string Marked(int number) {
  return "<color=yellow> " + std::to_string(number) + " </color>";
}

void ShowRewardedVideo(Runtime& runtime, RewardedVideoType type) {
  if (GoogleAds* ads = GoogleAds::instance.Get())
    ads->ShowRewardedVideo(type);
  else
    runtime.GetLog().Write("DeductionMoney: no ad service to show a rewarded video");
}

}  // namespace

// Button::AddClick looks operations up by these names and aborts on one it cannot find, so a
// renamed operation must be renamed in its bindings too.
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
}

void DeductionMoney::CreateSurvivingWallet(Runtime& runtime) {
  if (survivingWallet) return;
  SceneObject& object = runtime.CreateObject("SurvivingWallet");
  object.SetActive(false);  // hidden for good: no per-frame work outside the menu
  survivingWallet = object.AddComponent<DeductionMoney>();
  runtime.DontDestroyOnLoad(object);
  // A wallet already in use stays in charge; this one only fills a gap.
  if (!instance) instance = survivingWallet;
}

void DeductionMoney::Start() {
  instance = this;
}

// If another wallet has claimed the instance by now, that one stays. A handle that is already
// empty is treated like one to this wallet.
void DeductionMoney::OnDestroy() {
  // A wallet leaving with its scene hands the payments over to the surviving one.
  if (!instance || instance.Get() == this) instance = survivingWallet;
}

void DeductionMoney::Update() {
  // Each flag requires the earlier ones to be false, so at most one is set even when several
  // panels are shown: grenades first, then health, then guns.
  isGrenade = Shown(GrenadesPanel);
  isHealth = !isGrenade && Shown(HealthPanel);
  isGunPanel = !isGrenade && !isHealth && Shown(GunPanel);

  SettingsStore& store = GetRuntime().Store();
  // A negative balance is wiped here and not in GiveCoin: -250 becomes 0 at the next update.
  if (store.GetInt(kScore, 0) <= 0) store.SetInt(kScore, 0);
}

void DeductionMoney::DeductCoin(int value) {
  SettingsStore& store = GetRuntime().Store();
  coin = store.GetInt(kScore, 0);

  const Page page = isGrenade    ? Page::Grenades
                    : isHealth   ? Page::Health
                    : isGunPanel ? Page::Guns
                                 : Page::None;
  if (const Offer* offer = FindOffer(page, value)) {
    // With 8000 coins on the grenade page, a value of 7000 leaves coin at 1000 and grants 7
    // grenades. With 6000 coins only the message appears and coin stays at 6000.
    if (store.GetInt(kScore, 0) >= offer->price) {
      coin -= offer->price;
      // Gun rows have a key and no packs, so the key is tested before the page.
      if (offer->gunKey)
        store.SetInt(offer->gunKey, 1);
      else if (page == Page::Grenades)
        GiveGrenade(offer->packs);
      else
        TransferHealth(offer->packs);
    } else {
      DontHaveEnoughCoinMessage();
    }
  }
  // Written last, from the copy taken at the start, so a grant that changed the score itself would
  // be overwritten here. Without a matching offer the balance goes back unchanged.
  store.SetInt(kScore, coin);
}

void DeductionMoney::GiveCoin(int Coin) {
  SettingsStore& store = GetRuntime().Store();
  store.SetInt(kScore, AddToStock(store.GetInt(kScore, 0), Coin));
}

void DeductionMoney::TransferHealth(int value) {
  SettingsStore& store = GetRuntime().Store();
  store.SetInt(kHealth, AddToStock(store.GetInt(kHealth, 0), value));
  // The toast names the amount given, not the new total.
  Toast("You Got " + Marked(value) + " Health .");
}

void DeductionMoney::GiveGrenade(int value2) {
  SettingsStore& store = GetRuntime().Store();
  Grenade = AddToStock(store.GetInt(kGrenade, 0), value2);
  store.SetInt(kGrenade, Grenade);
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

void DeductionMoney::Toast(const std::string& text) {
  // The callers store a grant before they get here, so a missing popup costs only the message.
  if (Popup* popup = Popup::instance.Get())
    popup->ShowToastMessage(text, ToastLength::Long);
  else
    GetRuntime().GetLog().Write("DeductionMoney: no toast to show \"" + text + "\"");
}

}  // namespace sp

#pragma once
// The wallet: the player's coins, health packs and grenades and the purchase of guns, on the
// screen. Every stock lives in the settings store; the wallet reads it afresh in each operation
// and keeps no balance of its own between calls. The rules it applies (the price list, additions
// held at the int range) are the profile's; the wallet adds the shop's pages and the toasts.
//
// One wallet sits in the main menu with the shop's three page panels. Every frame it notes which
// page is open (a buy button's price means something only on its page) and lifts a balance
// below 0 back to 0. Its buy operation sells at the fixed price list of the open page.
//
// The give operations (coins, health packs, grenades) and the insufficient-coins message work on
// the store and the toast alone, and other scenes need them too: a completed skip-level video
// pays a grenade during a mission. So the run also keeps one surviving wallet, created with the
// other surviving services on a hidden object that outlives every scene load. Hidden, it runs no
// per-frame work; it only stands in as `instance` whenever no scene wallet is alive. Callers
// therefore always reach a wallet through `DeductionMoney::instance` once the surviving services
// exist: the menu's wallet while the menu is loaded, the surviving one elsewhere.
#include <string>

#include "ads/RewardWallet.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace sp {

class Runtime;

class DeductionMoney : public Component, public RewardWallet {
  SP_COMPONENT(DeductionMoney)
 public:
  int Grenade = 0;  // grenade total written by the last GiveGrenade
  bool isGrenade = false;
  bool isHealth = false;
  bool isGunPanel = false;
  Handle<SceneObject> GrenadesPanel;
  Handle<SceneObject> HealthPanel;
  Handle<SceneObject> GunPanel;
  int coin = 0;  // working copy of the balance during a purchase
  // The wallet to pay through: the one that started last while it is alive, else the run's
  // surviving wallet.
  static inline Handle<DeductionMoney> instance;
  // The run's surviving wallet (empty until the surviving services are created).
  static inline Handle<DeductionMoney> survivingWallet;

  // Buys the item of the open page that costs `value`; the balance is rewritten on every call.
  void DeductCoin(int value);
  // Adds coins without a message.
  void GiveCoin(int Coin) override;
  // Adds health packs and confirms with a toast.
  void TransferHealth(int value) override;
  // Adds grenades, keeps the new total in `Grenade` and confirms with a toast.
  void GiveGrenade(int value2) override;
  void DontHaveEnoughCoinMessage();
  // The shop's watch-a-video buttons: ask the ad service for its rewarded video.
  void WatchAddforCoin();
  void WatchAddforHealth();
  void WatchAddforGrendae();
  // The mediated coin offer, bound in this order to one button: the next completed mediated
  // video pays 50 coins, then that video starts (despite the name, no interstitial shows).
  void RewardAd();
  void IntersertitalAd();

  // Creates the run's surviving wallet once; later calls add nothing.
  static void CreateSurvivingWallet(Runtime& runtime);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Shows a long toast, or logs the text when the run has no toast.
  void Toast(const std::string& text);
};

}  // namespace sp

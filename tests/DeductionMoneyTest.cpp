// The wallet on a small shop scene with its three page panels and a toast: the price list on
// each page, switching pages, the balance floor, the give operations and their toasts, and the
// surviving wallet that pays outside the shop's scene.
#include <climits>
#include <optional>
#include <ostream>
#include <string>

#include "RuntimeFixture.h"
#include "frontend/Popup.h"
#include "menu/DeductionMoney.h"
#include "platform/media/Animation.h"
#include "platform/ui/Text.h"

namespace sp {
namespace {

// Builds a shop scene with a wallet and three hidden panels, puts a balance in the store, shows a
// page, calls the wallet and compares the stored amounts with the toast. The store carries the
// results: balance, packs and guns are read back by key, whichever wallet paid. The wallet notices
// page changes and applies its balance floor during frames, so tests run one between changing the
// scene and checking. Later tests swap scenes to see which wallet is the current instance.
enum class Page { None, Grenades, Health, Guns };

class WalletTest : public RuntimeFixture {
 protected:
  WalletTest() {
    Scene("Shop", [](Runtime& rt) {
      SceneObject& shop = rt.CreateObject("Shop");
      DeductionMoney& wallet = rt.CreateObject("Wallet").AddComponent<DeductionMoney>();
      // Pairs each panel's name with the wallet field that refers to it, through pointers to
      // members, so one loop creates and connects all three.
      for (auto [name, field] : {std::pair{"GrenadesPanel", &DeductionMoney::GrenadesPanel},
                                 std::pair{"HealthPanel", &DeductionMoney::HealthPanel},
                                 std::pair{"GunPanel", &DeductionMoney::GunPanel}}) {
        SceneObject& panel = rt.CreateObject(name, &shop);
        // Starts hidden, so no page is open until a test shows one.
        panel.SetActive(false);
        wallet.*field = panel;
      }
    });
    // Has no wallet of its own, so only a surviving one can pay here.
    Scene("Mission", [](Runtime& rt) { rt.CreateObject("Level"); });
  }

  // The run's toast, kept across scene loads as the game's own is.
  void CreateToast() {
    SceneObject& object = runtime.CreateObject("Popup");
    // Stays off until the animation and the text are connected, so the popup is never active with
    // half of its references set.
    object.SetActive(false);
    Popup& popup = object.AddComponent<Popup>();
    Animation& animation = object.AddComponent<Animation>();
    // Both clips are needed to tell a long toast from a normal one by the clip that plays.
    for (auto [name, length] : {std::pair{Popup::kNormalClip, 1.5f}, {Popup::kLongClip, 3.5f}}) {
      AnimationClip clip;
      clip.name = name;
      clip.length = length;
      animation.AddClip(clip);
    }
    popup.toastAnim = animation;
    popup.textToastContent = object.AddComponent<Text>();
    object.SetActive(true);
  }

  // The toast exists before the shop loads. The frame afterwards lets the wallet start and creates
  // "score" as 0 if a test has not stored a balance beforehand.
  void LoadShop() {
    CreateToast();
    Load("Shop");
    RunFrames(1);
  }

  // Shows one page (or none) and lets the wallet see it in a frame.
  void OpenPage(Page page) {
    const char* names[] = {"GrenadesPanel", "HealthPanel", "GunPanel"};
    // Page values start at 1 in the order of this array, so Health, which is 2, shows index 1 and
    // hides the others; None is 0 and matches no index.
    for (int i = 0; i < 3; ++i)
      runtime.Find("Shop")->Child(names[i])->SetActive(static_cast<int>(page) == i + 1);
    RunFrames(1);
  }

  // Looked up on each call, because loading the shop again creates a new wallet and a kept
  // reference would not follow it.
  DeductionMoney& Wallet() const { return *runtime.Find("Wallet")->GetComponent<DeductionMoney>(); }
  std::string Toast() const { return Popup::instance->textToastContent->text; }
  std::string ToastClip() const { return Popup::instance->toastAnim->Playing(); }
  // A key that was never written reads 0, so tests can check for "nothing bought" without
  // preparing the key.
  int Stored(const std::string& key) const { return store.GetInt(key, 0); }
};

// One purchase with everything it may change. A row also states the amounts that must stay 0, so a
// purchase that credits the wrong item fails.
struct PurchaseCase {
  const char* name;
  Page page;
  int balance;
  int price;
  int score;        // balance afterwards
  int grenades;     // "grenade" afterwards
  int health;       // "GiveHealth" afterwards
  const char* gun;  // key that reads 1 afterwards, or nullptr
  const char* toast;
};

// GoogleTest finds this overload by the argument's type and prints the row's name instead of its
// raw bytes.
void PrintTo(const PurchaseCase& c, std::ostream* os) {
  *os << c.name;
}

class WalletPurchaseTest : public WalletTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(WalletPurchaseTest, BuysWhatThePriceListSaysOnTheOpenPage) {
  const PurchaseCase& c = GetParam();
  // Stored before the shop loads, so the first frame finds a balance and does not create one of 0.
  store.SetInt("score", c.balance);
  LoadShop();
  OpenPage(c.page);

  Wallet().DeductCoin(c.price);

  EXPECT_EQ(Stored("score"), c.score);
  EXPECT_EQ(Stored("grenade"), c.grenades);
  EXPECT_EQ(Stored("GiveHealth"), c.health);
  // Checks all four keys, so buying one gun must leave the other three at 0. The null test comes
  // first because a std::string cannot be built from a null pointer.
  for (const char* gun : {"Pistol", "M146", "Mp5", "Sniper"})
    EXPECT_EQ(Stored(gun), c.gun && std::string(c.gun) == gun ? 1 : 0) << gun;
  EXPECT_EQ(Toast(), c.toast);
  // Purchases of packs and refusals both play the long clip; when no text is expected, no clip may
  // be playing either.
  EXPECT_EQ(ToastClip(), *c.toast ? Popup::kLongClip : "");
}

// Toasts show their text in capitals, markup included, while the logged form further down keeps
// its mixed case.
const char* const kRefused = "YOU DONT HAVE ENOUGH <COLOR=YELLOW> COIN </COLOR> .";

// The open page decides what a price means: 5000 buys three grenades or three health packs, but
// nothing on the gun page. An exact balance is enough (5000 - 5000 leaves 0), and one coin less is
// refused with the balance kept. A price that the page does not list changes nothing and shows no
// toast, even with 9000 coins.
INSTANTIATE_TEST_SUITE_P(
    PriceList, WalletPurchaseTest,
    ::testing::Values(
        PurchaseCase{"ExactBalanceBuysThreeGrenades", Page::Grenades, 5000, 5000, 0, 3, 0, nullptr,
                     "YOU GOT <COLOR=YELLOW> 3 </COLOR> GRENADE ."},
        PurchaseCase{"SevenGrenades", Page::Grenades, 7000, 7000, 0, 7, 0, nullptr,
                     "YOU GOT <COLOR=YELLOW> 7 </COLOR> GRENADE ."},
        PurchaseCase{"TenGrenadesLeaveTheRest", Page::Grenades, 12000, 10000, 2000, 10, 0, nullptr,
                     "YOU GOT <COLOR=YELLOW> 10 </COLOR> GRENADE ."},
        PurchaseCase{"OneCoinShortOfHealth", Page::Health, 4999, 5000, 4999, 0, 0, nullptr,
                     kRefused},
        PurchaseCase{"ThreeHealthPacks", Page::Health, 12000, 5000, 7000, 0, 3, nullptr,
                     "YOU GOT <COLOR=YELLOW> 3 </COLOR> HEALTH ."},
        PurchaseCase{"TenHealthPacks", Page::Health, 10000, 10000, 0, 0, 10, nullptr,
                     "YOU GOT <COLOR=YELLOW> 10 </COLOR> HEALTH ."},
        PurchaseCase{"Pistol", Page::Guns, 1000, 1000, 0, 0, 0, "Pistol", ""},
        PurchaseCase{"M416UnderItsKeyM146", Page::Guns, 3000, 2000, 1000, 0, 0, "M146", ""},
        PurchaseCase{"Mp5", Page::Guns, 4000, 4000, 0, 0, 0, "Mp5", ""},
        PurchaseCase{"SniperOneCoinShort", Page::Guns, 5999, 6000, 5999, 0, 0, nullptr, kRefused},
        PurchaseCase{"GunPriceOnTheGrenadePage", Page::Grenades, 9000, 1000, 9000, 0, 0, nullptr,
                     ""},
        PurchaseCase{"PackPriceOnTheGunPage", Page::Guns, 9000, 5000, 9000, 0, 0, nullptr, ""},
        PurchaseCase{"NoPageOpen", Page::None, 9000, 5000, 9000, 0, 0, nullptr, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WalletTest, EveryPurchaseRewritesTheBalance) {
  LoadShop();                     // the first frame created "score" = 0
  store.SetFloat("score", 5.5f);  // a balance of the wrong type reads 0
  Wallet().DeductCoin(1000);      // no page open
  // No frame runs after the float is stored, so the rewrite comes from DeductCoin and not from the
  // balance floor. Comparing the stored value itself, not a read with a default, shows that it is
  // now the integer 0.
  EXPECT_EQ(store.Get("score"), std::optional<StoredValue>(0));
}

TEST_F(WalletTest, SwitchingPagesBuysOnTheNewPageOnly) {
  store.SetInt("score", 12000);
  LoadShop();
  OpenPage(Page::Grenades);
  EXPECT_TRUE(Wallet().isGrenade);
  OpenPage(Page::Health);
  EXPECT_FALSE(Wallet().isGrenade);
  EXPECT_TRUE(Wallet().isHealth);

  // 5000 is a price on both pages, so a grenade flag left over from the first page would show up
  // here as three grenades.
  Wallet().DeductCoin(5000);
  EXPECT_EQ(Stored("GiveHealth"), 3);
  EXPECT_EQ(Stored("grenade"), 0);
  EXPECT_EQ(Stored("score"), 7000);
}

TEST_F(WalletTest, TheFirstShownPageInOrderIsTheOpenOne) {
  LoadShop();
  for (const char* name : {"GrenadesPanel", "HealthPanel", "GunPanel"})
    runtime.Find("Shop")->Child(name)->SetActive(true);
  RunFrames(1);
  EXPECT_TRUE(Wallet().isGrenade);
  EXPECT_FALSE(Wallet().isHealth);
  EXPECT_FALSE(Wallet().isGunPanel);

  // A page counts only while its parents are shown too.
  runtime.Find("Shop")->SetActive(false);
  RunFrames(1);
  EXPECT_FALSE(Wallet().isGrenade || Wallet().isHealth || Wallet().isGunPanel);
}

TEST_F(WalletTest, BalanceFloorRunsOnlyWhileTheShopIsLoaded) {
  CreateToast();
  Load("Shop");
  // Loading alone writes nothing, which is why this test does not use LoadShop: that would already
  // have run the first frame.
  EXPECT_FALSE(store.HasKey("score"));
  RunFrames(1);
  EXPECT_EQ(store.Get("score"), std::optional<StoredValue>(0));
  store.SetInt("score", -250);
  RunFrames(1);
  EXPECT_EQ(Stored("score"), 0);

  // Puts a wallet in the mission that could apply the floor. The balance must still be -250 after
  // three frames there, whereas one frame in the shop raised it to 0.
  DeductionMoney::CreateSurvivingWallet(runtime);
  Load("Mission");
  store.SetInt("score", -250);
  RunFrames(3);
  EXPECT_EQ(Stored("score"), -250);
}

TEST_F(WalletTest, GiveOperationsAddAndConfirmWithLongToasts) {
  store.SetInt("score", 40);
  store.SetInt("grenade", 2);
  LoadShop();

  // Coins come first because a toast's text stays after it is shown: only before the other gifts
  // does an empty text prove that GiveCoin shows none.
  Wallet().GiveCoin(100);
  EXPECT_EQ(Stored("score"), 140);
  EXPECT_EQ(Toast(), "");

  Wallet().GiveGrenade(1);
  EXPECT_EQ(Stored("grenade"), 3);
  // The wallet's own count follows the stored total, 2 + 1, not the amount given.
  EXPECT_EQ(Wallet().Grenade, 3);
  EXPECT_EQ(Toast(), "YOU GOT <COLOR=YELLOW> 1 </COLOR> GRENADE .");
  EXPECT_EQ(ToastClip(), Popup::kLongClip);

  Wallet().TransferHealth(1);
  EXPECT_EQ(Stored("GiveHealth"), 1);
  EXPECT_EQ(Toast(), "YOU GOT <COLOR=YELLOW> 1 </COLOR> HEALTH .");

  Wallet().DontHaveEnoughCoinMessage();
  EXPECT_EQ(Toast(), kRefused);
}

TEST_F(WalletTest, HugeRewardsStopAtTheLargestBalance) {
  store.SetInt("score", 100);
  store.SetInt("grenade", INT_MAX - 1);
  LoadShop();
  // Both sums pass the int limit: 100 + INT_MAX by 100, and INT_MAX - 1 + 5 by 4. They must stop
  // at INT_MAX; a wrapped balance would be negative and the next frame would set it to 0.
  Wallet().GiveCoin(INT_MAX);
  Wallet().GiveGrenade(5);
  RunFrames(1);  // the balance floor must not see a wrapped, negative balance
  EXPECT_EQ(Stored("score"), INT_MAX);
  EXPECT_EQ(Stored("grenade"), INT_MAX);
}

TEST_F(WalletTest, WithoutAToastTheMessageIsLogged) {
  // Loads the scene directly, because LoadShop would create the toast. The gift must still be
  // stored when its message can only be logged.
  Load("Shop");
  RunFrames(1);
  Wallet().GiveGrenade(2);
  EXPECT_EQ(Stored("grenade"), 2);
  EXPECT_TRUE(
      Logged("DeductionMoney: no toast to show \"You Got <color=yellow> 2 </color> Grenade .\""));
}

TEST_F(WalletTest, TheSurvivingWalletPaysOutsideTheShop) {
  DeductionMoney::CreateSurvivingWallet(runtime);
  DeductionMoney* survivor = DeductionMoney::survivingWallet.Get();
  ASSERT_NE(survivor, nullptr);
  // With no scene loaded yet, the surviving wallet is also the current instance.
  EXPECT_EQ(DeductionMoney::instance.Get(), survivor);
  DeductionMoney::CreateSurvivingWallet(runtime);  // once per run
  EXPECT_EQ(DeductionMoney::survivingWallet.Get(), survivor);

  LoadShop();
  // The shop's wallet takes over as the instance while its scene is loaded; the survivor stays in
  // its own handle.
  EXPECT_EQ(DeductionMoney::instance.Get(), &Wallet());

  Load("Mission");
  RunFrames(1);
  // Stops the test on failure, since the calls below go through this handle. Leaving the shop must
  // have handed the role back to the survivor.
  ASSERT_EQ(DeductionMoney::instance.Get(), survivor);
  DeductionMoney::instance->GiveGrenade(1);
  DeductionMoney::instance->GiveCoin(50);
  DeductionMoney::instance->TransferHealth(1);
  EXPECT_EQ(Stored("grenade"), 1);
  EXPECT_EQ(Stored("score"), 50);
  EXPECT_EQ(Stored("GiveHealth"), 1);
  // Each toast replaces the text of the one before, so only the last gift's message can be read
  // here.
  EXPECT_EQ(Toast(), "YOU GOT <COLOR=YELLOW> 1 </COLOR> HEALTH .");

  // Back in the shop, its new wallet takes over once it starts.
  Load("Shop");
  RunFrames(1);
  EXPECT_EQ(DeductionMoney::instance.Get(), &Wallet());
  EXPECT_EQ(DeductionMoney::survivingWallet.Get(), survivor);
}

}  // namespace
}  // namespace sp

#include "scenes/MenuPages.h"

#include <string>
#include <utility>
#include <vector>

#include "behaviours/StateMark.h"
#include "kits/GunContent.h"
#include "kits/SoldierTuning.h"
#include "menu/DailyReward.h"
#include "menu/MenuContent.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profile/PriceList.h"
#include "scenes/MenuParts.h"

namespace sp {

void MenuPages::BuildShop(UiBuilder& ui, SceneObject& canvas, MainMenuUI& menu,
                          DeductionMoney& wallet) {
  SceneObject& shop = ui.Panel("ShopPanel", canvas, MenuParts::kBelowTopBar, "#2b2f3a", false);
  menu.ShopPanel = shop;
  ui.Label("Title", shop, {540, 84, 200, 50}, "Shop", 36);
  ui.Press("Back", shop, MenuParts::kPanelBack, "Back").AddClick(menu, "ShopBacktoMainMenuPan1");
  ui.Press("CoinsTab", shop, {340, 150, 180, 50}, "Coins").AddClick(menu, "CoinPan");
  ui.Press("HealthTab", shop, {550, 150, 180, 50}, "Health").AddClick(menu, "HealthPan");
  ui.Press("GrenadesTab", shop, {760, 150, 180, 50}, "Grenades").AddClick(menu, "GrenadePan");

  constexpr UiRect page{140, 220, 1000, 460};
  SceneObject& coins = ui.Panel("CoinPanel", shop, page, "#34495e");
  menu.CoinPanel = coins;
  ui.Label("Offer", coins, {340, 260, 600, 50}, "Watch a video for free coins");
  ui.Press("WatchVideo", coins, {490, 340, 300, 70}, "Watch Video")
      .AddClick(wallet, "WatchAddforCoin");
  // The mediated offer: first its reward is marked pending, then its video starts.
  Button& bonus = ui.Press("BonusVideo", coins, {490, 440, 300, 70}, "Bonus Video: 50 Coins");
  bonus.AddClick(wallet, "RewardAd");
  bonus.AddClick(wallet, "IntersertitalAd");

  struct Page {
    const char* name;
    const char* item;
    const char* watch;
    PriceList::Page prices;
    Handle<SceneObject> MainMenuUI::*menuField;
    Handle<SceneObject> DeductionMoney::*walletField;
  };
  const Page pages[] = {
      {"HealthPanel", "Health Packs", "WatchAddforHealth", PriceList::Page::Health,
       &MainMenuUI::HealthPanel, &DeductionMoney::HealthPanel},
      {"GrenadePanel", "Grenades", "WatchAddforGrendae", PriceList::Page::Grenades,
       &MainMenuUI::GrenadePanel, &DeductionMoney::GrenadesPanel},
  };
  for (const Page& p : pages) {
    SceneObject& object = ui.Panel(p.name, shop, page, "#34495e", false);
    menu.*p.menuField = object;
    wallet.*p.walletField = object;
    float x = 190;
    for (const PriceList::Offer& offer : PriceList::On(p.prices)) {
      std::string price = std::to_string(offer.price);
      ui.Label("Pack" + price, object, {x, 250, 260, 50},
               std::to_string(offer.packs) + " " + p.item);
      ui.Press("Buy" + price, object, {x, 310, 260, 70}, price + " Coins")
          .AddClick(wallet, "DeductCoin", offer.price);
      x += 320;
    }
    ui.Press("WatchVideo", object, {490, 460, 300, 70}, "Watch Video: 1 Free")
        .AddClick(wallet, p.watch);
  }
  // The tab of the page on show carries the mark.
  ui.MarkButton(shop, "CoinsTab", menu.CoinPanel);
  ui.MarkButton(shop, "HealthTab", menu.HealthPanel);
  ui.MarkButton(shop, "GrenadesTab", menu.GrenadePanel);
}

void MenuPages::BuildInventory(UiBuilder& ui, SceneObject& canvas, MainMenuUI& menu,
                               DeductionMoney& wallet) {
  SceneObject& inventory = ui.Panel("InventoryPanel", canvas, MenuParts::kScreen, "#1f2a36", false);
  menu.InventoryPanel = inventory;
  wallet.GunPanel = inventory;
  ui.Label("Title", inventory, {540, 20, 200, 50}, "Guns", 36);
  ui.Press("Back", inventory, {20, 20, 120, 50}, "Back")
      .AddClick(menu, "InventoryBacktoMainMenuPan1");
  ui.Press("Previous", inventory, {240, 200, 80, 80}, "<").AddClick(menu, "BackwardPlaneCheck", 1);
  ui.Press("Next", inventory, {960, 200, 80, 80}, ">").AddClick(menu, "ForwarePlaneCheck", 1);

  // The controller's handles of each gun of the kit's list (what a gun looks like, says and costs
  // stands in its entry of the gun list).
  struct Gun {
    Handle<SceneObject> MainMenuUI::*model;
    Handle<SceneObject> MainMenuUI::*infoPanel;
    // The sold guns' buy area, buy button and badges.
    Handle<SceneObject> MainMenuUI::*buy = nullptr;
    Handle<SceneObject> MainMenuUI::*buyButton = nullptr;
    Handle<SceneObject> MainMenuUI::*locked = nullptr;
    Handle<SceneObject> MainMenuUI::*unlocked = nullptr;
    Handle<SceneObject> MainMenuUI::*equipped = nullptr;
  };
  using M = MainMenuUI;
  constexpr Gun kHandles[GunContent::kSlots.size()] = {
      {&M::Ak47Gun, &M::Ak47InfoPanel},
      {&M::MachineGun, &M::MachineGunInfoPanel},
      {&M::PistolGun, &M::PistolInfoPanel, &M::PistolBuy, &M::PistolBuybt, &M::PistolLocked,
       &M::PistolUnLocked, &M::PistolEquiped},
      {&M::M416Gun, &M::M416InfoPanel, &M::M416Buy, &M::M416Buybt, &M::M416Locked, &M::M416UnLocked,
       &M::M416Equiped},
      {&M::Mp5Gun, &M::Mp5InfoPanel, &M::Mp5Buy, &M::Mp5Buybt, &M::Mp5Locked, &M::Mp5UnLocked,
       &M::Mp5Equiped},
      {&M::SniperGun, &M::SniperInfoPanel, &M::SniperBuy, &M::SniperBuybt, &M::SniperLocked,
       &M::SniperUnLocked, &M::SniperEquiped},
  };
  const std::vector<GunContent::Stats>& entries = GunContent::Get().guns;
  if (entries.size() != GunContent::kSlots.size())
    ui.GetRuntime().GetLog().Write(std::string("MainMenu: ") + GunContent::kFile +
                                   " is not loaded; the shop has no guns");
  std::vector<Handle<SceneObject>*> shownGun;
  for (std::size_t i = 0; i < entries.size() && i < GunContent::kSlots.size(); ++i) {
    const Gun& gun = kHandles[i];
    const GunContent::Stats& entry = entries[i];
    const std::string name(GunContent::kSlots[i].name);
    const bool first = i == 0;
    // Named as the controller's fields are: Ak47Gun, MachineGun, PistolGun, ...
    const std::string modelName = name == "MachineGun" ? name : name + "Gun";
    SceneObject& model =
        MenuParts::Model(ui, modelName, inventory, {340, 80, 600, 280}, entry.model.c_str(),
                         *menu.Watch3DoBjectsCamera->GetComponent<Camera>(), first, "white", -70);
    menu.*gun.model = model;
    shownGun.push_back(&(menu.*gun.model));
    SceneObject& info =
        ui.Panel(name + "InfoPanel", inventory, {340, 370, 600, 80}, "#2c3e50", first);
    menu.*gun.infoPanel = info;
    ui.Label("Text", info, {360, 385, 560, 50}, entry.info);
    if (!GunContent::kSlots[i].ownedKey) continue;

    // Sold guns start in the not-owned look; the controller switches them once owned.
    menu.*gun.locked =
        MenuParts::Badge(ui, name + "Locked", model, {350, 90, 150, 40}, "Locked", "#a93226");
    menu.*gun.unlocked = MenuParts::Badge(ui, name + "UnLocked", model, {350, 90, 150, 40},
                                          "Unlocked", "#1e8449", false);
    menu.*gun.equipped = MenuParts::Badge(ui, name + "Equiped", model, {780, 90, 150, 40},
                                          "Equipped", "#1e8449", false);
    SceneObject& buy = ui.Panel(name + "Buy", model, {490, 458, 300, 40}, "#3d566e");
    menu.*gun.buy = buy;
    ui.Label("Price", buy, {500, 458, 280, 40}, std::to_string(entry.price) + " Coins", 28,
             "yellow");
    Button& buyButton = ui.Press(name + "Buybt", model, {540, 500, 200, 50}, "Buy");
    buyButton.AddClick(wallet, "DeductCoin", entry.price);
    menu.*gun.buyButton = buyButton.Object();
  }
  MenuParts::CarouselDots(ui, inventory, shownGun, 562);
}

void MenuPages::BuildTeamSelection(UiBuilder& ui, SceneObject& canvas, MainMenuUI& menu) {
  SceneObject& team =
      ui.Panel("SelectTeamPanel", canvas, MenuParts::kBelowTopBar, "#22313f", false);
  menu.SelectTeamPanel = team;
  ui.Label("Title", team, {490, 84, 300, 50}, "Select Team", 36);
  ui.Press("Back", team, MenuParts::kPanelBack, "Back").AddClick(menu, "BacktoMainMenuPan1");
  ui.Press("Previous", team, {380, 290, 80, 80}, "<").AddClick(menu, "BackwardCharacterCheck", 1);
  ui.Press("Next", team, {820, 290, 80, 80}, ">").AddClick(menu, "ForwareCharacterCheck", 1);
  const char* infos[] = {"Ranger: balanced", "Scout: quick on the feet", "Heavy: hard to stop"};
  Handle<SceneObject> MainMenuUI::*models[] = {&MainMenuUI::Character1, &MainMenuUI::Character2,
                                               &MainMenuUI::Character3};
  Handle<SceneObject> MainMenuUI::*holes[] = {&MainMenuUI::GreenHole1, &MainMenuUI::GreenHole2,
                                              &MainMenuUI::GreenHole3};
  Handle<SceneObject> MainMenuUI::*panels[] = {&MainMenuUI::InfoPanel1, &MainMenuUI::InfoPanel2,
                                               &MainMenuUI::InfoPanel3};
  for (int k = 0; k < 3; ++k) {
    std::string n = std::to_string(k + 1);
    bool shown = k == 0;
    menu.*models[k] = MenuParts::Model(
        ui, "Character" + n, team, {490, 140, 300, 320}, SoldierTuning::Get().model.c_str(),
        *menu.Watch3DoBjectsCamera->GetComponent<Camera>(), shown, MenuParts::kTeamColours[k], 20);
    menu.*holes[k] = ui.Picture("GreenHole" + n, team, {490, 460, 300, 24}, "marker", shown);
    SceneObject& info = ui.Panel("InfoPanel" + n, team, {920, 200, 320, 200}, "#2c3e50", shown);
    menu.*panels[k] = info;
    ui.Label("Text", info, {935, 220, 290, 160}, infos[k]);
  }
  ui.Press("Select", team, {490, 492, 300, 56}, "Select").AddClick(menu, "CharacterSelect");
  MenuParts::CarouselDots(ui, team, {&menu.Character1, &menu.Character2, &menu.Character3}, 562);
}

void MenuPages::BuildDailyBonus(UiBuilder& ui, SceneObject& canvas, MainMenuUI& menu) {
  SceneObject& bonus =
      ui.Panel("DaiyBonusPanel", canvas, MenuParts::kBelowTopBar, "#2d2a3a", false);
  menu.DaiyBonusPanel = bonus;
  ui.Label("Title", bonus, {490, 84, 300, 50}, "Daily Bonus", 36);
  ui.Press("Back", bonus, MenuParts::kPanelBack, "Back").AddClick(menu, "BacktoMainMenuPan1");
  ui.Label("Contents", bonus, {390, 140, 500, 40}, "100 coins, 1 grenade and 1 health pack", 24);

  // The chest stands closed while it can be opened, and open, its gold showing, while it waits.
  constexpr UiRect kChest{490, 180, 300, 220};
  SceneObject& chest = ui.Object("Chest", bonus, kChest);
  Camera& camera = *menu.Watch3DoBjectsCamera->GetComponent<Camera>();
  const auto& content = MenuContent::Get();
  const std::string shutModel = content ? content->chestModel : "";
  const std::string openModel = content ? content->openChestModel : "";
  SceneObject& closed =
      MenuParts::Model(ui, "Closed", chest, kChest, shutModel.c_str(), camera, true, "white", -25);
  SceneObject& opened =
      MenuParts::Model(ui, "Open", chest, kChest, openModel.c_str(), camera, false, "white", -25);
  DailyReward& reward = chest.AddComponent<DailyReward>();
  reward.ChestTimer = ui.Label("ChestTimer", chest, {490, 410, 300, 50}, "", 30, "yellow");
  Button& open = ui.Press("ChestButton", chest, {515, 470, 250, 70}, "Open");
  open.AddClick(reward, "ChestClick");
  reward.ChestButton = open;
  for (const auto& [look, whenWaiting] : {std::pair{&closed, false}, {&opened, true}}) {
    auto& state = chest.AddComponent<StateMark>();
    state.watched = open.Object();
    state.watchInteractable = true;
    state.inverted = whenWaiting;
    state.mark = *look;
  }
  if (const auto& content = MenuContent::Get()) reward.MsToWait = content->chestMsToWait;
}

}  // namespace sp

#pragma once
// The main menu's pages behind its buttons: the shop's pages of coins, health packs and
// grenades (the last two also the wallet's), the gun carousel with the buy buttons of the sold
// guns, the team selection and the daily bonus chest.
#include "menu/DeductionMoney.h"
#include "menu/MainMenuUI.h"
#include "platform/core/SceneObject.h"
#include "scenes/UiBuilder.h"

namespace sp {

class MenuPages {
 public:
  // The coin page, and the health and grenade pages, each with its buy buttons and video offer.
  static void BuildShop(UiBuilder& ui, SceneObject& canvas, MainMenuUI& menu,
                        DeductionMoney& wallet);
  // Six models with their info panels; the four sold guns carry their buy area, buy button and
  // badges, so they show only with their own model.
  static void BuildInventory(UiBuilder& ui, SceneObject& canvas, MainMenuUI& menu,
                             DeductionMoney& wallet);
  // The three team members on a carousel, each with his info panel.
  static void BuildTeamSelection(UiBuilder& ui, SceneObject& canvas, MainMenuUI& menu);
  // The chest: shut while it can be opened, open with its gold showing while it waits.
  static void BuildDailyBonus(UiBuilder& ui, SceneObject& canvas, MainMenuUI& menu);
};

}  // namespace sp

#pragma once
// The shop's fixed price list: what a price buys on each page of the shop. A buy button passes
// its price; the same price means something else, or nothing, on another page.
#include "profile/SettingsKey.h"

namespace sp {

class PriceList {
 public:
  enum class Page { None, Grenades, Health, Guns };

  // One row: a number of grenades or health packs, or the ownership key of a gun set to 1.
  struct Offer {
    Page page;
    int price;
    int packs;             // grenades or health packs granted
    const IntKey* gunKey;  // ownership key set to 1, or nullptr
  };

  // The row that `price` buys on `page`, or nullptr (no page open, or a price it does not sell).
  static const Offer* Find(Page page, int price);
};

}  // namespace sp

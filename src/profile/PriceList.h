#pragma once
// The shop's fixed price list of packs: what a price buys on the grenade and the health page. A
// buy button passes its price; the same price means something else, or nothing, on another
// page. The guns' prices stand in their entries of content/guns.json.
#include <vector>

namespace sp {

class PriceList {
 public:
  enum class Page { None, Grenades, Health, Guns };

  // One row: a number of grenades or health packs.
  struct Offer {
    Page page;
    int price;
    int packs;  // grenades or health packs granted
  };

  // The row that `price` buys on `page`, or nullptr (no page of packs open, or a price it does
  // not sell).
  static const Offer* Find(Page page, int price);
  // The rows of a page, cheapest first, as its buy buttons stand.
  static std::vector<Offer> On(Page page);
};

}  // namespace sp

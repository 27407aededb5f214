/*
 * Looks up a shop row by page and price in a constant table.
 */
#include "profile/PriceList.h"

#include "profile/KeyCatalogue.h"

namespace sp {
namespace {

using Page = PriceList::Page;

constexpr PriceList::Offer kOffers[] = {
    {Page::Grenades, 5000, 3, nullptr},   {Page::Grenades, 7000, 7, nullptr},
    {Page::Grenades, 10000, 10, nullptr}, {Page::Health, 5000, 3, nullptr},
    {Page::Health, 7000, 7, nullptr},     {Page::Health, 10000, 10, nullptr},
    {Page::Guns, 1000, 0, &keys::pistol}, {Page::Guns, 2000, 0, &keys::m146},  // the M416
    {Page::Guns, 4000, 0, &keys::mp5},    {Page::Guns, 6000, 0, &keys::sniper},
};

}  // namespace

const PriceList::Offer* PriceList::Find(Page page, int price) {
  // The page must match too: 5000 is a Grenades row and a Health row, but on Guns it gives
  // nullptr. The returned row is static, so the pointer stays valid.
  for (const Offer& offer : kOffers)
    if (offer.page == page && offer.price == price) return &offer;
  return nullptr;
}

}  // namespace sp

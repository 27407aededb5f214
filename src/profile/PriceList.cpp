#include "profile/PriceList.h"

namespace sp {
namespace {

using Page = PriceList::Page;

constexpr PriceList::Offer kOffers[] = {
    {Page::Grenades, 5000, 3}, {Page::Grenades, 7000, 7}, {Page::Grenades, 10000, 10},
    {Page::Health, 5000, 3},   {Page::Health, 7000, 7},   {Page::Health, 10000, 10},
};

}  // namespace

const PriceList::Offer* PriceList::Find(Page page, int price) {
  // The page must match too: 5000 is a Grenades row and a Health row, but on Guns it gives
  // nullptr. The returned row is static, so the pointer stays valid.
  for (const Offer& offer : kOffers)
    if (offer.page == page && offer.price == price) return &offer;
  return nullptr;
}

std::vector<PriceList::Offer> PriceList::On(Page page) {
  std::vector<Offer> rows;
  for (const Offer& offer : kOffers)
    if (offer.page == page) rows.push_back(offer);
  return rows;
}

}  // namespace sp

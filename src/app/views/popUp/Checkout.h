// What the cards that sell something share, and the one way in which coins and gems are spent. A purchase
// charges, credits, reports and saves, once each; with too little money it changes nothing.
#pragma once

#include "app/data/GameData.h"
#include "app/data/StoreData.h"
#include "app/views/button/ButtonImageWordGuoDong.h"
#include "app/views/popUp/CardHost.h"

namespace hexwick {

/// Answers whether the bundle was bought. If not, the not-enough card has opened.
bool buyGoods(CardHost& scene, Goods goods, const StoreRow& bundle);

std::string getCurrencyIcon(Goods currency);

/// A green button with a currency's icon and a price.
ButtonImageWordParams makePriceButton(Goods currency, int price, Callback onClick);

/// A yellow button with the gem's icon before a word.
ButtonImageWordParams makeGemButton(std::string word, double iconX, Callback onClick);

/// A small picture of what is on sale, on its plate.
void addGoodsPicture(Node& parent, std::string_view picture, Vec2 at);

/// The picture that boasts of 66 or 33 per cent off.
void addDiscountBadge(Node& card, int discount, Vec2 at);

/// An offer at today's price, which holds for as long as the card that shows it.
class DailyOffer {
public:
    /// Brings the offer's ladder to today.
    explicit DailyOffer(Offer offer);

    OfferAtStage getSale() const { return sale; }
    int getPrice() const { return price; }

    /// At the full price there is none.
    void addBadge(Node& card, Vec2 at) const;

    /// Takes the gems, has the goods delivered, steps the ladder and saves. False if the gems are short.
    bool buy(const Callback& deliver) const;

private:
    OfferAtStage sale;
    int price;
};

}  // namespace hexwick

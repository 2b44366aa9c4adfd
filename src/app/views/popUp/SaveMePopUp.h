// Sells a way to play on, under a count-down from five. It leaves the board in view. Bought, it calls
// `onContinue`; declined or run out, it closes as any card does.
#pragma once

#include "app/views/popUp/BaseShuNormalPopUp.h"
#include "app/views/popUp/Checkout.h"

namespace hexwick {

struct LevelDataTable;

class SaveMePopUp : public BaseShuNormalPopUp {
public:
    /// Five more bubbles, for a level in which `currentTarget` of the goal is done.
    SaveMePopUp(CardHost& scene, const LevelDataTable& record, int currentTarget, Callback onContinue);

    int getTime() const { return time; }

protected:
    struct Rescue {
        Offer offer;
        PlayedLevel level;
        std::string title;
        std::string line;
        std::string picture;
        double rowY;  ///< Of the picture and the buy button.
    };

    SaveMePopUp(CardHost& scene, const Rescue& rescue, Callback onContinue);

private:
    void setUpButton(const Rescue& rescue);
    void setTimeCount();
    void tick();
    void buy();

    DailyOffer offer;
    PlayedLevel level;
    Callback onContinue;
    int time = 5;
    Handle<Sprite> setTimeCountNum;  ///< The count-down runs on this digit, and pauses with it.
};

}  // namespace hexwick

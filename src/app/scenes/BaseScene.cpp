/*
 * Keeps the state that scenes share: the stack of open cards, the dim layer, the counted no-touch
 * layer and the seeding of the random generator. The card stack decides both what the back key
 * does and when an action given to `whenNoPopUp` may run. Cards are held by handles that empty
 * when a card goes, so closing one needs no call back into the stack.
 */
#include "app/scenes/BaseScene.h"

#include "app/data/PlayerData.h"
#include "app/utils/App.h"
#include "app/views/popUp/BasePopUp.h"
#include "engine/Engine.h"

namespace hexwick {
namespace {

/// Waits, frame by frame, for the scene's cards to go. Frame callbacks run after the clicks and delayed
/// calls of the same frame, so nothing else happens between the last card's going and the action.
class PopUpWait final : public Node {
public:
    PopUpWait(const BaseScene& scene, Callback action) : scene(scene), action(std::move(action)) {
        scheduleUpdate();
    }

    void onFrameUpdate(double /*dt*/) override {
        if (scene.getTopPopUp()) return;
        // Moved to a local first, because the node and its `action` member may not outlive
        // `remove`.
        const Callback then = std::move(action);
        remove();
        then();
    }

private:
    const BaseScene& scene;
    Callback action;
};

}  // namespace

BaseScene::BaseScene() {
    engine().random().seed(engine().clock().now());
}

void BaseScene::seedFromReversedTime() {
    std::uint64_t seed = 0;
    auto time = static_cast<std::uint64_t>(engine().clock().now());
    // Takes digits from the low end and appends them: 1234567 gives 7, 76, 765 and at last 765432.
    // The digit that changes fastest thus weighs most, and close start times give seeds far apart.
    for (int digit = 0; digit < 6; ++digit, time /= 10) seed = seed * 10 + time % 10;
    engine().random().seed(seed);
}

void BaseScene::setUpAds(bool needAd, int timesInTen) {
    if (playerData().getNoAds()) return app().hideBannerAd(*this);
    app().showBannerAd(*this);
    // With `timesInTen` at 3, draws 1 to 3 of the ten ask for the ad.
    if (needAd && engine().random().between(1, 10) <= timesInTen) app().requestFullScreenAd(*this);
}

void BaseScene::addToPopUpTable(PopUp& card) {
    // Handles of closed cards are dropped here, when the next card is stacked; until then
    // `getTopPopUp` skips them.
    std::erase_if(popUpTable, [](const Handle<PopUp>& entry) { return !entry; });
    popUpTable.emplace_back(card);
}

PopUp* BaseScene::getTopPopUp() const {
    for (auto entry = popUpTable.rbegin(); entry != popUpTable.rend(); ++entry) {
        if (*entry) return *entry;
    }
    return nullptr;
}

void BaseScene::whenNoPopUp(Callback action) {
    if (!getTopPopUp()) return action();
    add<PopUpWait>({}, *this, std::move(action));
}

void BaseScene::onBackKey() {
    if (backButtonLock) return;
    if (PopUp* top = getTopPopUp()) return top->onBackKey();
    sceneClose();
}

void BaseScene::blackLayerStart(int zorder) {
    if (blackLayer) return;
    blackLayer = addDim(*this, {}, zorder);
    blackLayer->setTouchEnabled(true);
}

void BaseScene::blackLayerClose() {
    removeIfAny(blackLayer);
}

void BaseScene::noTouchLayerStart() {
    // Calls nest: only the first start makes the layer and only the matching last close removes
    // it, so each start needs exactly one close.
    if (++noTouchCount > 1) return;
    noTouchLayer = add<Node>({.at = screenCenter(), .z = NO_TOUCH_ZORDER}, screenSize());
    noTouchLayer->setTouchEnabled(true);
}

void BaseScene::noTouchLayerClose() {
    if (--noTouchCount == 0) noTouchLayer->remove();
}

}  // namespace hexwick

// What the game's screens may ask of the application: another scene, or something of the phone's.
#pragma once

#include <string>
#include <string_view>

#include "app/data/BoosterTable.h"
#include "app/data/StoreTypes.h"
#include "app/utils/SceneParams.h"

namespace hexwick {

class Node;

class App {
public:
    // Each replaces the running scene, with a fade through white.
    virtual void enterMainScene() = 0;
    virtual void enterLevelScene(const LevelSceneParams& params = {}) = 0;
    virtual void enterPlayLevelScene(int i, const BoosterTable& gameBoosterTable = {}) = 0;
    virtual void enterEndlessScene(const EndlessSceneParams& params = {}) = 0;
    virtual void enterEndlessSceneBoss(const BoosterTable& gameBoosterTable = {}) = 0;
    virtual void enterEndlessSceneTime(const BoosterTable& gameBoosterTable = {}) = 0;
    virtual void enterEndlessSceneDuo(const BoosterTable& gameBoosterTable = {}) = 0;

    virtual void exit() = 0;

    virtual std::string getVersionInfo() const = 0;
    virtual std::string getDeviceId() const = 0;
    virtual std::string getCountry() const = 0;

    /// The gems are credited if and when the store reports the purchase. Only a phone has a store.
    virtual void purchaseProduct(const std::string& pid, StoreType storeType,
                                 std::string_view paymentType) = 0;

    virtual void email() = 0;
    virtual void rateUs() = 0;
    virtual void moreGame() = 0;

    /// Raised just before `rateUs`, it has the player rewarded on coming back from the rating page.
    virtual void setIsRate(bool isRate) = 0;

    virtual void showBannerAd(Node& node) = 0;
    virtual void hideBannerAd(Node& node) = 0;
    virtual void requestFullScreenAd(Node& node) = 0;

protected:
    ~App() = default;
};

App& app();

}  // namespace hexwick

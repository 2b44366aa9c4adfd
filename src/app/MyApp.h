// The one object of a run. It owns the engine and all that lasts as long: the language, the catalogue, the
// saved game, the levels and the phone's native side. It starts the game, switches its scenes, keeps the
// heart clock and answers the life-cycle notices.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/data/LevelData.h"
#include "app/data/PlayerData.h"
#include "app/data/StoreData.h"
#include "app/string/Language.h"
#include "app/utils/App.h"
#include "app/utils/Uploader.h"
#include "engine/Engine.h"
#include "host/Host.h"

namespace hexwick {

class Atlas;
class Environment;
class Scene;

/// Base addresses. A service whose address is empty is never called.
struct ServiceAddresses {
    std::string analytics;
    std::string version;

    /// Those that the environment sets, and else those of the build.
    static ServiceAddresses from(const Environment& environment);
};

class MyApp final : public App, private StoreCallbacks, private PlayerData::Listener {
public:
    /// Reads or makes the saved game and starts the heart clock.
    MyApp(Devices devices, std::unique_ptr<Host> host, ServiceAddresses addresses = {});
    ~MyApp();

    /// Finishes start-up and enters the title. Throws FileError.
    void run();

    /// The part of `run` that every scene needs: the levels and the shared atlases.
    void loadResources();

    Engine& getEngine() { return platform; }

    void enterMainScene() override;
    void enterLevelScene(const LevelSceneParams& params) override;
    void enterPlayLevelScene(int i, const BoosterTable& gameBoosterTable) override;
    void enterEndlessScene(const EndlessSceneParams& params) override;
    void enterEndlessSceneBoss(const BoosterTable& gameBoosterTable) override;
    void enterEndlessSceneTime(const BoosterTable& gameBoosterTable) override;
    void enterEndlessSceneDuo(const BoosterTable& gameBoosterTable) override;
    void exit() override { platform.exit(); }

    std::string getVersionInfo() const override;
    std::string getDeviceId() const override;
    std::string getCountry() const override;
    void purchaseProduct(const std::string& pid, StoreType storeType, std::string_view paymentType) override;
    void email() override;
    void rateUs() override;
    void moreGame() override;
    void setIsRate(bool value) override { isRate = value; }
    void showBannerAd(Node& node) override;
    void hideBannerAd(Node& node) override;
    void requestFullScreenAd(Node& node) override;

private:
    /// A member that the lower floors can reach through the engine from the moment it stands.
    template <class T>
    struct Service : T {
        template <class... Arguments>
        explicit Service(Arguments&&... arguments) : T(std::forward<Arguments>(arguments)...) {
            engine().provide<T>(*this);
        }
    };

    void enterScene(std::unique_ptr<Scene> scene);

    void checkTime();
    void startHeartTick();
    void onEnterForeground();
    void onEnterBackground();
    void payRatingReward();

    void initStoreData();
    void checkVersion();
    void versionUpdate(const std::string& currentVersion, const std::string& needVersion);
    void showMessageBox(const std::string& text, const std::string& title);

    void updateStoreData(std::string_view text) override;
    void processPurchaseFinished(std::string_view text) override;
    void onItemUse(const ItemUseRecord& use) override;
    void onItemPurchase(const ItemPurchaseRecord& purchase) override;

    // Each is built from those above it.
    Engine platform;
    ServiceAddresses addresses;
    Service<Language> language;
    Service<MyStoreData> store;
    Service<PlayerData> player;
    Service<Uploader> uploader;
    std::optional<Service<LevelData>> levels;
    std::shared_ptr<const Atlas> uiAtlas;
    std::shared_ptr<const Atlas> buttonAtlas;
    std::unique_ptr<Host> host;
    bool isRate = false;             ///< The player has been sent to the rating page and is owed the reward.
    std::int64_t heartTickTime = 0;  ///< The wall clock when the heart clock last counted.
};

}  // namespace hexwick

// Start-up, the heart clock and the life cycle. MyAppScenes.cpp and MyAppNative.cpp hold the rest of the
// class.
#include "app/MyApp.h"

#include "BuildSettings.h"
#include "app/data/HeartClock.h"
#include "app/utils/AudioEx.h"
#include "app/utils/CommonEx.h"
#include "app/utils/TracingEx.h"
#include "engine/core/Environment.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Node.h"

namespace hexwick {
namespace {

constexpr double HEART_TICK_TIME = 1;
// The message in payRatingReward() spells out this number, so the two must change together.
constexpr int RATING_REWARD = 8;

void reportPlayer() {
    TracingEx::UploadWaitingData();
    TracingEx::userInfo();
}

}  // namespace

// A variable set in the environment wins over the address that was built in.
ServiceAddresses ServiceAddresses::from(const Environment& environment) {
    return {.analytics = environment.find("HEXWICK_ANALYTICS_URL").value_or(BuildSettings::ANALYTICS_URL),
            .version = environment.find("HEXWICK_VERSION_URL").value_or(BuildSettings::VERSION_URL)};
}

// The uploader reads its address from the member, because the services argument has been moved
// from by then. The time is checked before the tick starts, as the first tick counts from the
// moment stored there.
MyApp::MyApp(Devices devices, std::unique_ptr<Host> nativeSide, ServiceAddresses services)
    : platform(std::move(devices)),
      addresses(std::move(services)),
      store(getPlatform()),
      player(platform.storage(), getPlatform(), static_cast<PlayerData::Listener&>(*this)),
      uploader(platform.http(), addresses.analytics, player.getWaitingUploadData()),
      host(std::move(nativeSide)) {
    platform.provide<App>(*this);
    host->connect(*this);
    checkTime();
    startHeartTick();
    // Any notice other than Foreground is handled as going to the background.
    platform.setLifeCycleListener([this](LifeCycle notice) {
        notice == LifeCycle::Foreground ? onEnterForeground() : onEnterBackground();
    });
}

MyApp::~MyApp() {
    // The members are still alive in this body, so scenes that use the player or the store can end
    // before these do.
    platform.dropScenes();
}

// Levels and atlases are loaded before the first scene is entered.
void MyApp::run() {
    loadResources();
    preloadSounds();
    initStoreData();
    reportPlayer();
    checkVersion();
    enterMainScene();
}

void MyApp::loadResources() {
    // A second call keeps the levels that are there, but asks for the atlases again.
    if (!levels) levels.emplace();
    uiAtlas = platform.frames().loadAtlas(GAME_UI_TEXTURE_DATA_FILENAME);
    buttonAtlas = platform.frames().loadAtlas(BUTTON_TEXTURE_DATA_FILENAME);
}

void MyApp::checkTime() {
    heartTickTime = platform.clock().now();
    HeartClock::catchUp(player, heartTickTime);
}

// The timer runs on game time, which a stalled frame loses, so each tick counts what the wall clock says
// has passed since the last tick or catch-up.
void MyApp::startHeartTick() {
    const auto tick = [this] {
        const std::int64_t now = platform.clock().now();
        // The exchange stores the new time and yields the old one. With heartTickTime at 100 and
        // now at 103, this tick counts 3 and the next starts from 103.
        HeartClock::tick(player, static_cast<double>(now - std::exchange(heartTickTime, now)), now);
    };
    platform.timers().run(repeatForever(sequence(wait(HEART_TICK_TIME), call(tick))));
}

void MyApp::onEnterForeground() {
    // Also moves heartTickTime to the present, so the next tick does not count the absence a
    // second time.
    checkTime();
    // Clears the flag as it is read, so coming back again does not pay twice.
    if (std::exchange(isRate, false)) payRatingReward();
    reportPlayer();
}

void MyApp::onEnterBackground() {
    player.save();
    reportPlayer();
}

void MyApp::payRatingReward() {
    showMessageBox(_i18n("You have got 8 gems."), _i18n("Congratulations!"));
    player.setRate(true);
    player.setNoRate(true);
    player.addDiamond(RATING_REWARD);
    // Saves at once, so that the gems and the flags that mark them as paid are stored together.
    player.save();
}

void MyApp::onItemUse(const ItemUseRecord& use) {
    TracingEx::itemUse(use);
}

void MyApp::onItemPurchase(const ItemPurchaseRecord& purchase) {
    TracingEx::itemPurchase(purchase);
}

}  // namespace hexwick

// What goes to the phone's native side, what its store sends back, and the version check.
#include "app/MyApp.h"
#include "app/data/JsonFields.h"
#include "app/data/StoreMessages.h"
#include "app/utils/CommonEx.h"
#include "app/utils/TracingEx.h"
#include "engine/core/Log.h"
#include "engine/resources/Json.h"

namespace hexwick {
namespace {

constexpr const char* FIXED_VERSION = "1.0.0.0";
constexpr const char* VERSION_PATH = "/updateCheck?appId=282";

// A failed request or a body that is not JSON gives no version, and `checkVersion` then shows
// nothing. The field may also be a bare number: 2 becomes the text "2".
std::optional<std::string> readVersion(const HttpResponse& response) {
    const auto reply = response.isOk() ? parseJson(response.body) : std::nullopt;
    if (!reply) return std::nullopt;
    const nlohmann::json& version = fieldOf(*reply, "version");
    return version.is_number() ? version.dump() : asText(version);
}

/// Buying a doubled pack uses up the doubling of its plain one.
void clearDoublePurchase(PlayerData& player, int amount) {
    // `AmountTable` holds the plain packs first and their doubled partners after them in the same
    // order. Packs are numbered from 1 for the player data, so a match at index `PLAIN_PACKS + 2`
    // ends the doubling of pack 3.
    for (std::size_t pack = 0; pack < PLAIN_PACKS; ++pack) {
        if (AmountTable[PLAIN_PACKS + pack] == amount)
            player.setDoublePurchase(static_cast<int>(pack) + 1, false);
    }
}

}  // namespace

// `checkVersion` holds this text against the server's reply, so off WP8 raising `FIXED_VERSION`
// also changes when the update notice appears.
std::string MyApp::getVersionInfo() const {
    return isWP8() ? host->getVrelAdapter().getStrPropValue("VersionNumber") : FIXED_VERSION;
}

std::string MyApp::getDeviceId() const {
    return isWP8() ? host->getVrelAdapter().getStrPropValue("DeviceId") : platform.device().id;
}

// Off WP8 the device's language is what callers get as the country.
std::string MyApp::getCountry() const {
    return isWP8() ? host->getVrelAdapter().getStrPropValue("Country") : platform.device().language;
}

void MyApp::email() {
    if (isWP8()) host->getVrelAdapter().feedback();
    if (isAndroid()) host->getAndroidHost().feedback();
}

void MyApp::rateUs() {
    if (isWP8()) host->getVrelAdapter().rateUs();
    if (isAndroid()) host->getAndroidHost().rateUs();
}

void MyApp::moreGame() {
    if (isAndroid()) host->getAndroidHost().moreGame();
}

// Does nothing off WP8, so the notice from `versionUpdate` is seen only there.
void MyApp::showMessageBox(const std::string& text, const std::string& title) {
    if (isWP8()) host->getVrelAdapter().showMessageBox(text, title);
}

void MyApp::showBannerAd(Node& node) {
    host->getAdsAdapter().showAdBanner(node);
}

void MyApp::hideBannerAd(Node& node) {
    host->getAdsAdapter().hideAdBanner(node);
}

void MyApp::requestFullScreenAd(Node& node) {
    host->getAdsAdapter().showFullScreenAd(node);
}

void MyApp::initStoreData() {
    if (!isWP8()) return;
    host->getAdPayAdapter().loadProducts(WP8StoreType::MSIAP);
    host->getAdPayAdapter().loadProducts(WP8StoreType::ZarvoStore);
}

// This only starts a purchase; the diamonds are credited in `processPurchaseFinished`. Android is
// given the product alone, without the store and payment types.
void MyApp::purchaseProduct(const std::string& pid, StoreType storeType, std::string_view paymentType) {
    if (isWP8()) host->getAdPayAdapter().purchaseProduct(storeType, paymentType, pid);
    if (isAndroid()) host->getAndroidHost().purchaseProduct(pid);
}

void MyApp::updateStoreData(std::string_view text) {
    store.updateStoreData(text);
}

void MyApp::processPurchaseFinished(std::string_view text) {
    // The text is read according to the platform. When it yields no purchase, the method leaves
    // before the balance, the doubling or the save is touched.
    const auto purchase = readPurchase(text, getPlatform());
    if (!purchase)
        return logLine("the store reported a purchase that cannot be understood; nothing is credited");

    // Both changes to the player come before `save`, so that one save holds the new balance and
    // the used-up doubling together.
    player.addDiamond(purchase->amount);
    clearDoublePurchase(player, purchase->amount);
    player.save();
    TracingEx::diamondPurchase(*purchase);
}

void MyApp::checkVersion() {
    if (addresses.version.empty()) return;
    platform.http().send({.url = addresses.version + VERSION_PATH}, [this](const HttpResponse& response) {
        const auto latest = readVersion(response);
        if (latest && *latest != getVersionInfo()) versionUpdate(getVersionInfo(), *latest);
    });
}

void MyApp::versionUpdate(const std::string& currentVersion, const std::string& needVersion) {
    showMessageBox(
        _i18n("Your version is ") + currentVersion + _i18n(". The latest version is ") + needVersion,
        _i18n("Update Available!"));
}

}  // namespace hexwick

/*
 * Answers the game's calls to a phone's native side with notices, life cycle changes and store
 * messages. Game calls are first reported to the observer as a line of text, then acted on. Store
 * messages are made by StandInStore and go back through the callbacks that connect() keeps, so
 * connect() has to come before a product list or a sale. Store answers and the rating page wait
 * for a timer, while notices for feedback, more games and message boxes open within the call.
 */
#include "host/StandInHost.h"

#include <fmt/core.h>

#include "app/string/LangEx.h"
#include "app/utils/CommonEx.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "host/NoticeBox.h"
#include "host/StandInStore.h"

namespace hexwick {
namespace {

constexpr const char* STAND_IN_VERSION = "1.0.0.0";

/// A phone never answers from inside the call.
void later(Callback answer) {
    engine().timers().after(STEP_TIME, std::move(answer));
}

}  // namespace

void StandInHost::connect(StoreCallbacks& callbacks) {
    store = &callbacks;
    // On Android the product list arrives unasked, one timer step after connecting. Elsewhere it
    // waits for loadProducts().
    if (isAndroid()) sendProducts(AndroidStoreType::AndroidStore);
}

void StandInHost::purchaseProduct(const std::string& pid) {
    observe("purchaseProduct " + pid);
    sell(AndroidStoreType::AndroidStore, pid);
}

void StandInHost::feedback() {
    observe("feedback");
    showNotice(_i18n("Feedback"), _i18n("On a phone this opens a mail to us."));
}

void StandInHost::rateUs() {
    observe("rateUs");
    later([] {
        // Both go out in one timer callback, Background first, so the game goes through a whole
        // trip away that takes no game time.
        engine().notify(LifeCycle::Background);
        engine().notify(LifeCycle::Foreground);
    });
}

void StandInHost::moreGame() {
    observe("moreGame");
    showNotice(_i18n("More games"), _i18n("On a phone this opens our other games."));
}

std::string StandInHost::getStrPropValue(std::string_view name) const {
    if (name == "VersionNumber") return STAND_IN_VERSION;
    if (name == "DeviceId") return engine().device().id;
    if (name == "Country") return isChinese() ? "CN" : "US";
    return {};
}

void StandInHost::showMessageBox(const std::string& text, const std::string& title) {
    observe(fmt::format("showMessageBox {} / {}", title, text));
    showNotice(title, text);
}

void StandInHost::loadProducts(StoreType storeType) {
    observe(fmt::format("loadProducts {}", static_cast<int>(storeType)));
    sendProducts(storeType);
}

void StandInHost::purchaseProduct(StoreType storeType, std::string_view paymentType,
                                  const std::string& productId) {
    observe(fmt::format("purchaseProduct {} {} {}", static_cast<int>(storeType), paymentType, productId));
    sell(storeType, productId);
}

void StandInHost::observe(std::string call) const {
    if (observer) observer(std::move(call));
}

void StandInHost::sendProducts(StoreType storeType) {
    // The list is built when the timer fires, whereas sell() makes its receipt during the call.
    later(
        [this, storeType] { store->updateStoreData(StandInStore::listProducts(getPlatform(), storeType)); });
}

void StandInHost::sell(StoreType storeType, const std::string& productId) {
    const auto receipt = StandInStore::makeReceipt(getPlatform(), storeType, productId);
    // For a product that isn't in stock the observer has heard the call, but no callback and no
    // notice follow.
    if (!receipt) return;
    later([this, receipt] {
        store->processPurchaseFinished(*receipt);
        showNotice(_i18n("Practice store"), _i18n("This store takes no money. The gems are yours for free."));
    });
}

}  // namespace hexwick

// Plays the native side of either phone on a desktop. Its store takes no money and says so, its rating page
// is left at once, and it draws no ads. MyApp owns it.
#pragma once

#include <functional>

#include "host/Host.h"

namespace hexwick {

class StandInHost final : public Host,
                          private AndroidHost,
                          private VrelAdapter,
                          private AdPayAdapter,
                          private AdsAdapter {
public:
    /// Hears each call as a line such as "loadProducts 3".
    using Observer = std::function<void(std::string call)>;

    explicit StandInHost(Observer observer = {}) : observer(std::move(observer)) {}

    void connect(StoreCallbacks& callbacks) override;
    AndroidHost& getAndroidHost() override { return *this; }
    VrelAdapter& getVrelAdapter() override { return *this; }
    AdPayAdapter& getAdPayAdapter() override { return *this; }
    AdsAdapter& getAdsAdapter() override { return *this; }

    /// For whoever wants to speak for the store.
    StoreCallbacks& getStoreCallbacks() const { return *store; }

private:
    void purchaseProduct(const std::string& pid) override;
    void feedback() override;
    void rateUs() override;
    void moreGame() override;

    std::string getStrPropValue(std::string_view name) const override;
    void showMessageBox(const std::string& text, const std::string& title) override;

    void loadProducts(StoreType storeType) override;
    void purchaseProduct(StoreType storeType, std::string_view paymentType,
                         const std::string& productId) override;

    void showAdBanner(Node&) override { observe("showAdBanner"); }
    void hideAdBanner(Node&) override { observe("hideAdBanner"); }
    void showFullScreenAd(Node&) override { observe("showFullScreenAd"); }

    void observe(std::string call) const;
    void sendProducts(StoreType storeType);
    void sell(StoreType storeType, const std::string& productId);

    Observer observer;
    StoreCallbacks* store = nullptr;
};

}  // namespace hexwick

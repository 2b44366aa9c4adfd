// The native side of a phone, as the game sees it. A build for a real phone implements these; a desktop has
// StandInHost. All calls, and all answers, are made on the main loop.
#pragma once

#include <string>
#include <string_view>

#include "app/data/StoreTypes.h"

namespace hexwick {

class Node;

/// Where a phone's store reports, in JSON. A failed or cancelled purchase is not reported at all.
class StoreCallbacks {
public:
    virtual void updateStoreData(std::string_view text) = 0;
    virtual void processPurchaseFinished(std::string_view text) = 0;

protected:
    ~StoreCallbacks() = default;
};

/// Android's activity and service. Its store sends the product list unasked.
class AndroidHost {
public:
    virtual void purchaseProduct(const std::string& pid) = 0;
    virtual void feedback() = 0;
    virtual void rateUs() = 0;
    virtual void moreGame() = 0;

protected:
    ~AndroidHost() = default;
};

/// Windows Phone's device services.
class VrelAdapter {
public:
    /// "VersionNumber", "DeviceId" or "Country".
    virtual std::string getStrPropValue(std::string_view name) const = 0;
    virtual void showMessageBox(const std::string& text, const std::string& title) = 0;
    virtual void feedback() = 0;
    virtual void rateUs() = 0;

protected:
    ~VrelAdapter() = default;
};

/// Windows Phone's stores.
class AdPayAdapter {
public:
    virtual void loadProducts(StoreType storeType) = 0;
    virtual void purchaseProduct(StoreType storeType, std::string_view paymentType,
                                 const std::string& productId) = 0;

protected:
    ~AdPayAdapter() = default;
};

/// Ads, on every platform. The node is the running scene.
class AdsAdapter {
public:
    virtual void showAdBanner(Node& node) = 0;
    virtual void hideAdBanner(Node& node) = 0;
    virtual void showFullScreenAd(Node& node) = 0;

protected:
    ~AdsAdapter() = default;
};

/// All of them together. MyApp owns it, and asks only for those of its platform.
class Host {
public:
    virtual ~Host() = default;

    /// Called once, when the engine stands and before anything is asked.
    virtual void connect(StoreCallbacks& callbacks) = 0;

    virtual AndroidHost& getAndroidHost() = 0;
    virtual VrelAdapter& getVrelAdapter() = 0;
    virtual AdPayAdapter& getAdPayAdapter() = 0;
    virtual AdsAdapter& getAdsAdapter() = 0;
};

}  // namespace hexwick

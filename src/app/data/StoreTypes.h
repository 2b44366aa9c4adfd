// The stores of the two phones and the ways to pay in them, as the native side and the saved game name them.
#pragma once

#include <optional>
#include <string_view>

namespace hexwick {

/// Each phone numbers its own stores.
enum class StoreType : int {};

namespace WP8StoreType {
inline constexpr StoreType ZarvoStore{1};
inline constexpr StoreType MSIAP{3};
}  // namespace WP8StoreType

namespace AndroidStoreType {
inline constexpr StoreType AndroidStore{1};
}  // namespace AndroidStoreType

namespace WP8PaymentType {
inline constexpr std::string_view Microsoft = "payment_microsoft";
inline constexpr std::string_view Paymentwall = "payment_paymentwall";
inline constexpr std::string_view Paypal = "payment_paypal";
}  // namespace WP8PaymentType

namespace AndroidPaymentType {
inline constexpr std::string_view AndroidPay = "payment_androidpay";
}  // namespace AndroidPaymentType

/// The store that a payment type buys in. A saved game may name one that has none.
constexpr std::optional<StoreType> getStoreType(std::string_view paymentType) {
    if (paymentType == WP8PaymentType::Microsoft) return WP8StoreType::MSIAP;
    if (paymentType == WP8PaymentType::Paymentwall || paymentType == WP8PaymentType::Paypal)
        return WP8StoreType::ZarvoStore;
    if (paymentType == AndroidPaymentType::AndroidPay) return AndroidStoreType::AndroidStore;
    return std::nullopt;
}

}  // namespace hexwick

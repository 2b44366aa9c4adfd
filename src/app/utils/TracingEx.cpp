/*
 * Builds each report as a body of field=value pairs and hands it to the Uploader service. An Event
 * is made for one post: the constructor writes the common fields, chained calls add the rest in
 * the order they are written, and post sends it. Figures come from the caller's record or from the
 * saved game at the moment of the call, so changes that a report should show must be saved before
 * it.
 */
#include "app/utils/TracingEx.h"

#include <ctime>

#include <fmt/core.h>

#include "app/data/DiscountLadder.h"
#include "app/data/StoreMessages.h"
#include "app/utils/App.h"
#include "app/utils/Uploader.h"
#include "engine/Engine.h"

namespace hexwick {
namespace {

// A sale is named by its offer and, if its stage has a discount, the number right after it:
// SAVEMEENDLESS at 30 gives SAVEME-ENDLESS30.
std::string getSaleName(OfferAtStage sale) {
    const std::string name(sale.offer == Offer::SAVEMEENDLESS ? "SAVEME-ENDLESS" : OfferName[sale.offer]);
    const std::optional<int> discount = DiscountLadder::getDiscount(sale.stage);
    return discount ? name + std::to_string(*discount) : name;
}

// std::tm indexes both tables: tm_wday counts from Sunday as 0 and tm_mon from January as 0, so
// the order is fixed.
constexpr std::array WEEKDAYS{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array MONTHS{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

/// The service expects the last one spelled like this.
constexpr EnumTable<LevelPass, std::string_view, 3> PASS_WORDS{{"win", "lose", "abandom"}};

/// One post's body, built pair by pair. Every event begins with the player and the version.
class Event {
public:
    // The name is kept as a view and read again by post, so it must outlive the Event. Callers
    // pass literals.
    explicit Event(std::string_view name) : name(name) {
        text("userid", app().getDeviceId()).text("versionid", app().getVersionInfo());
    }

    /// Only what could pass for another field is escaped: the service takes all else as it stands.
    Event& text(std::string_view field, std::string_view value) {
        body += fmt::format("{}{}=", body.empty() ? "" : "&", field);
        for (const char letter : value) {
            const bool isPlain =
                letter != '&' && letter != '=' && letter != '%' && !isControlCharacter(letter);
            // The value a&b becomes a%26b. Spaces and the bytes of UTF-8 letters beyond ASCII
            // stay, and the escaped ones are all below 0x80, so the cast to int cannot give a
            // negative number.
            body += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", static_cast<int>(letter));
        }
        return *this;
    }

    // Whole numbers of up to 14 digits come out exactly and without a decimal point: 1250 is
    // written 1250, and a half is 0.5.
    Event& number(std::string_view field, double value) { return text(field, fmt::format("{:.14g}", value)); }
    Event& flag(std::string_view field, bool value) { return text(field, value ? "true" : "false"); }

    // Writes name and then level. The level field holds a number for a level and the mode's word
    // for an endless game.
    Event& item(const ItemName& item, const PlayedLevel& level) {
        const auto* goods = std::get_if<Goods>(&item);
        text("name", goods ? std::string(GoodsType[*goods].Name) : getSaleName(std::get<OfferAtStage>(item)));
        const auto* mode = std::get_if<EndlessMode>(&level);
        return mode ? text("level", EndlessModeTable[*mode].Mode) : number("level", std::get<int>(level));
    }

    void post(std::optional<std::string> key = std::nullopt) const {
        engine().service<Uploader>().Upload(body, name, std::move(key));
    }

private:
    std::string_view name;
    std::string body;
};

void postEndless(std::string_view name, int level, int score, bool useProp, const RewardList& rewardTable) {
    Event event(name);
    event.number("level", level).number("score", score).flag("useProp", useProp);
    // Each reward adds a field named after its goods, so the set of fields varies with the list.
    for (const Reward& reward : rewardTable) event.number(GoodsType[reward.name].Name, reward.amount);
    event.post();
}

}  // namespace

std::string getUtcDateText(std::int64_t time) {
    const auto seconds = static_cast<std::time_t>(time);
    std::tm utc{};
    // gmtime_r fills our own struct, where gmtime would share a static one. tm_year counts from
    // 1900, so 115 prints as 2015.
    gmtime_r(&seconds, &utc);
    return fmt::format("{} {} {:2} {:02}:{:02}:{:02} {}", WEEKDAYS.at(utc.tm_wday), MONTHS.at(utc.tm_mon),
                       utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, utc.tm_year + 1900);
}

std::string getUtcDateText() {
    return getUtcDateText(engine().clock().now());
}

namespace TracingEx {

void userInfo() {
    Event("userInfo")
        .text("region", app().getCountry())
        .text("platform", engine().device().platform)
        .number("unlocklevel", playerData().getCurrentLevel())
        .number("coins", playerData().getCoin())
        .number("gems", playerData().getDiamond())
        .post("userid");
}

void itemUse(const ItemUseRecord& use) {
    Event("itemUse").item(use.name, use.level).text("time", getUtcDateText()).post();
}

void itemPurchase(const ItemPurchaseRecord& purchase) {
    Event("itemPurchase")
        .item(purchase.name, purchase.level)
        .number("count", purchase.count)
        .text("type", GoodsType[purchase.myType].Name)
        .number("price", purchase.price)
        .text("time", getUtcDateText())
        .post();
}

// The level is the player's current one in the saved game, not part of the purchase.
void diamondPurchase(const GemPurchase& purchase) {
    Event("diamondPurchase")
        .text("productionid", purchase.pid)
        .text("price", purchase.price)
        .number("amount", purchase.amount)
        .text("buytime", getUtcDateText())
        .number("level", playerData().getCurrentLevel())
        .post();
}

// PASS_WORDS is read in the order of LevelPass, so the two must change together.
void levelSmall(const LevelTry& attempt) {
    Event("levelSmall")
        .number("level", attempt.level)
        .number("score", attempt.score)
        .number("star", attempt.star)
        .number("step", attempt.step)
        .flag("useProp", attempt.useProp)
        .text("levelPass", PASS_WORDS[attempt.levelPass])
        .post();
}

void levelBig(int level) {
    const LevelResult* result = playerData().getLevelData(level);
    // A level without saved results is not reported.
    if (!result) return;
    Event("levelBig")
        .number("level", level)
        .number("score", result->score)
        .number("star", result->star)
        .number("bestStep", result->bestStep)
        .number("averageStep", result->averageStep)
        .text("passTime", result->passTime.empty() ? "0" : result->passTime)
        .number("tryTimes", result->tryTimes)
        .number("winTimes", result->winTimes)
        .number("loseTimes", result->loseTimes)
        .number("abandonTimes", result->abandonTimes)
        .post("userid,level");
}

void endlessBoss(int level, int score, bool useProp, const RewardList& rewardTable) {
    postEndless("endlessBoss", level, score, useProp, rewardTable);
}

void endlessTime(int level, int score, bool useProp, const RewardList& rewardTable) {
    postEndless("endlessTime", level, score, useProp, rewardTable);
}

void endlessDuo(int level, int score, bool useProp, const RewardList& rewardTable) {
    postEndless("endlessDuo", level, score, useProp, rewardTable);
}

void UploadWaitingData() {
    engine().service<Uploader>().UploadWaitingData();
}

}  // namespace TracingEx
}  // namespace hexwick

// The analytics posts and the version check, against a real server on the loopback address.
#include <atomic>

#include "app/data/StoreMessages.h"
#include "app/utils/TracingEx.h"
#include "engine/core/Environment.h"
#include "engine/net/CurlHttp.h"
#include "support/LoopbackServer.h"
#include "support/game/TestGame.h"

namespace hexwick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

/// The real client, which also knows when every answer is in.
class CountingHttp final : public HttpClient {
public:
    // The count goes down after the caller's completion has run. A request sent from inside that
    // completion is thus counted before this one is taken off, and settle cannot stop between the
    // two. The callback holds this object's address, so the object must outlive its requests.
    void send(HttpRequest request, Completion completion) override {
        ++underWay;
        client.send(std::move(request), [this, completion](const HttpResponse& response) {
            completion(response);
            --underWay;
        });
    }

    void poll() override { client.poll(); }
    // Polls until no request is open. Without it a test would look at the server or the queue
    // before the answer had been handled.
    void settle() {
        ASSERT_TRUE(pollUntil(client, [this] { return underWay == 0; }));
    }

private:
    CurlHttp client;
    int underWay = 0;
};

// The start of each body, built from the device id that the fixture passes in and the version.
const std::string WHO = "userid=ID&versionid=1.0.0.0&";
// The time that the test game's clock gives, so whole bodies can be compared as text.
const std::string NOW = "Thu Jan  1 12:00:00 2026";

// The members depend on their order: the server's handler uses postsToAccept, and game takes the
// server's address and the shared client. Being last, game is also destroyed first, while the
// client and the server still exist.
class Analytics : public testing::Test {
protected:
    // Needs at least one request to have reached the server, since back() on an empty list is
    // undefined.
    ServedRequest lastPost() {
        http->settle();
        return server.getRequests().back();
    }

    std::vector<std::string> bodies() {
        http->settle();
        std::vector<std::string> found;
        for (const ServedRequest& request : server.getRequests()) found.push_back(request.body);
        return found;
    }

    // Gives the live queue, so tests can fill it as well as look at it.
    std::vector<UploadEntry>& queue() { return playerData().getWaitingUploadData(); }

    std::atomic<int> postsToAccept = 1000;
    // Counts down with each post and answers 200 until the allowance is used up. With 2, the first
    // two posts succeed and the third gets 500.
    LoopbackServer server{
        [this](const ServedRequest&) { return ServerReply{.status = --postsToAccept >= 0 ? 200 : 500}; }};
    std::shared_ptr<CountingHttp> http = std::make_shared<CountingHttp>();
    TestGame game{{.platform = Platform::Android,
                   .deviceId = "ID",
                   .addresses = {.analytics = server.getUrl()},
                   .http = http}};
};

TEST_F(Analytics, EachEventHasItsPathFieldsAndKey) {
    // Supplies the figures that levelBig reads back later. There is no passTime, so the event
    // reports 0 for both passTime and tryTimes although four losses are given.
    playerData().setLevelData(
        {.level = 3, .score = 1'234'567, .star = 2, .averageStep = 12.5, .loseTimes = 4});
    const struct {
        Callback post;
        std::string event, fields, key;
    } cases[] = {
        {TracingEx::userInfo, "userInfo", "region=en&platform=android&unlocklevel=1&coins=1000&gems=0",
         "userid"},
        {[] {
             // Goes through the player data instead of TracingEx, to check that recording a used
             // item also posts it. The purchase below does the same.
             playerData().addUseItemData({Goods::BAIDA, EndlessMode::DUORUSH});
         },
         "itemUse", "name=BAIDA&level=DUORUSH&time=" + NOW},
        {[] {
             playerData().addPurchaseItemData({OfferAtStage{Offer::HEART, 3}, 12, 5, Goods::DIAMOND, 6});
         },
         "itemPurchase", "name=HEART&level=12&count=5&type=DIAMOND&price=6&time=" + NOW},
        {[] {
             TracingEx::levelSmall({3, 500, 1, 20, false, LevelPass::Abandon});
         },
         "levelSmall", "level=3&score=500&star=1&step=20&useProp=false&levelPass=abandom"},
        {[] {
             TracingEx::levelSmall({4, 900, 3, 12, true, LevelPass::Win});
         },
         "levelSmall", "level=4&score=900&star=3&step=12&useProp=true&levelPass=win"},
        {[] { TracingEx::levelBig(3); }, "levelBig",
         "level=3&score=1234567&star=2&bestStep=999&averageStep=12.5&passTime=0&tryTimes=0&winTimes=0&"
         "loseTimes=4&abandonTimes=0",
         "userid,level"},
        {[] { TracingEx::diamondPurchase({}); }, "diamondPurchase",
         "productionid=NOPID&price=NOPRICE&amount=0&buytime=" + NOW + "&level=1"},
        {[] { TracingEx::endlessBoss(2, 90, true, {}); }, "endlessBoss", "level=2&score=90&useProp=true"},
        {[] { TracingEx::endlessTime(1, 0, false, {}); }, "endlessTime", "level=1&score=0&useProp=false"},
        {[] {
             // Each reward is added to the end of the body as a name and an amount, in the order
             // given. The two endless events before this one pass no rewards and add nothing.
             TracingEx::endlessDuo(4, 7, false, {{Goods::COIN, 100}, {Goods::DIAMOND, 2}});
         },
         "endlessDuo", "level=4&score=7&useProp=false&COIN=100&DIAMOND=2"},
    };
    for (const auto& c : cases) {
        c.post();
        // Waiting for each post before starting the next keeps the last request the one this case
        // caused. Cases that name no key expect an empty x-key.
        ServedRequest post = lastPost();
        EXPECT_EQ(post.method + " " + post.target, "POST /v1/quorlix/" + c.event);
        EXPECT_EQ(post.body, WHO + c.fields);
        EXPECT_EQ(post.headers["x-version"], "release");
        EXPECT_EQ(post.headers["x-key"], c.key);
    }
    EXPECT_THAT(queue(), IsEmpty());
}

TEST_F(Analytics, AValueCannotAddFieldsOrHeaders) {
    // Characters that would split the form, such as the ampersand, the equals sign and line
    // breaks, are percent-encoded, and so is the percent sign itself. The euro sign, the space,
    // the comma and the plus go out as they are.
    TracingEx::diamondPurchase({.pid = "a&b=c%\r\n", .price = "€ 1,99+"});
    EXPECT_THAT(lastPost().body, testing::HasSubstr("productionid=a%26b%3Dc%25%0D%0A&price=€ 1,99+&"));

    // The key of a queued entry is sent as a header, so the line break in it must not begin a
    // second header.
    queue() = {{"a", server.getUrl() + "/", "userid\r\nx-evil:1"}};
    TracingEx::UploadWaitingData();
    EXPECT_FALSE(lastPost().headers.contains("x-evil"));
}

TEST_F(Analytics, AFailedPostIsSavedAndSentAgainOnTheNextReturn) {
    postsToAccept = 0;
    TracingEx::levelBig(1);
    const ServedRequest failed = lastPost();
    playerData().save();
    // The entry holds the full address, body and key, so it can be sent again in a later run
    // without the event that made it.
    EXPECT_THAT(game.readSavedGame().value().WaitingUploadData,
                ElementsAre(UploadEntry{failed.body, server.getUrl() + failed.target, "userid,level"}));

    postsToAccept = 1000;
    game.leaveFor(1);
    // Two copies in all, the refused one and the one sent on return, so returning does not post
    // the entry twice.
    EXPECT_EQ(std::ranges::count(bodies(), failed.body), 2);
    EXPECT_THAT(queue(), IsEmpty());
}

TEST_F(Analytics, TheQueueGoesOutInOrderOnceAndStopsAtAFailure) {
    for (const char* data : {"a", "b", "c", "d"}) queue().push_back({data, server.getUrl() + "/"});
    postsToAccept = 2;
    TracingEx::UploadWaitingData();
    // The second call comes while the first is still at work and must not send anything twice.
    TracingEx::UploadWaitingData();
    // a and b are accepted and leave the queue. c is refused, which ends the run before d is
    // tried, and both stay queued in their order.
    EXPECT_THAT(bodies(), ElementsAre("a", "b", "c"));
    EXPECT_THAT(queue(), ElementsAre(Field(&UploadEntry::Data, "c"), Field(&UploadEntry::Data, "d")));
}

TEST(Services, AReportThatGetsNoAnswerAtAllIsQueued) {
    // The temporary server is gone at the end of this statement, so its address refuses
    // connections. That takes the path with no response at all, unlike the status 500 of the tests
    // above.
    const std::string closed = LoopbackServer().getUrl();  // Nothing listens there any more.
    const auto http = std::make_shared<CountingHttp>();
    TestGame game({.addresses = {.analytics = closed}, .http = http});
    TracingEx::levelSmall({3, 500, 1, 20, false, LevelPass::Lose});
    http->settle();
    EXPECT_THAT(playerData().getWaitingUploadData(),
                ElementsAre(Field(&UploadEntry::Url, testing::EndsWith("/v1/quorlix/levelSmall"))));
}

TEST(Services, WithNoAddressNothingIsQueued) {
    TestGame game;
    // Starting, leaving and coming back are moments at which reports go out. With the default
    // empty addresses they must be dropped, or the queue would grow with posts that have nowhere
    // to go.
    game.leaveFor(1);
    game.step();
    EXPECT_THAT(playerData().getWaitingUploadData(), IsEmpty());
}

TEST(Services, TheEnvironmentGivesTheAddresses) {
    const Environment::Variables variables{{"HEXWICK_ANALYTICS_URL", "http://a"},
                                           {"HEXWICK_VERSION_URL", "http://v"}};
    const auto addresses = ServiceAddresses::from(Environment(variables));
    EXPECT_EQ(addresses.analytics + " " + addresses.version, "http://a http://v");
}

// A notice needs three things at once: the WP8 platform, a status of 200 and a readable version
// other than the running one. The remaining cases each break one of them.
TEST(Services, OnlyWindowsPhoneShowsANewerVersion) {
    const std::string newer = R"({"version":"2.1"})";
    const struct {
        Platform platform;
        ServerReply reply;
        int notices;
    } cases[] = {{Platform::WP8, {200, newer}, 1},
                 {Platform::Android, {200, newer}, 0},
                 {Platform::Generic, {200, newer}, 0},
                 {Platform::WP8, {500, newer}, 0},
                 {Platform::WP8, {200, R"({"version":"1.0.0.0"})"}, 0},
                 {Platform::WP8, {200, "{}"}, 0},
                 {Platform::WP8, {200, "<html>"}, 0}};
    for (const auto& c : cases) {
        LoopbackServer server(c.reply);
        const auto http = std::make_shared<CountingHttp>();
        TestGame game(
            {.run = true, .platform = c.platform, .addresses = {.version = server.getUrl()}, .http = http});
        http->settle();
        // The check is sent on all three platforms, and just the notice depends on the platform.
        // settle has to come first so that the answer has been handled.
        EXPECT_THAT(server.getRequests(),
                    ElementsAre(Field(&ServedRequest::target, "/updateCheck?appId=282")));
        EXPECT_THAT(
            game.getHostCalls(),
            Contains("showMessageBox Update Available! / Your version is 1.0.0.0. The latest version is 2.1")
                .Times(c.notices))
            << c.reply.body;
    }
}

}  // namespace
}  // namespace hexwick

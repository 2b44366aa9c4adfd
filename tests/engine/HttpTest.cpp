/*
 * Runs the HTTP clients against small servers on this machine. Requests are only queued by send;
 * their completions run from poll, so a test has to keep polling until the answer is in. A failed
 * request still completes, with a response that has no status, unless the client is destroyed
 * first, in which case its completion is dropped.
 */
#include <gtest/gtest.h>

#include "engine/net/CurlHttp.h"
#include "engine/net/OfflineHttp.h"
#include "support/LoopbackServer.h"
#include "support/ScratchFolder.h"

namespace hexwick {
namespace {

using namespace std::chrono_literals;

// Sends one request on a client of its own and polls until it completes. If that does not happen,
// the test fails and an empty response is returned, so callers can go on reading it.
HttpResponse fetch(const HttpRequest& request, const HttpLimits& limits = {}) {
    CurlHttp http(limits);
    std::optional<HttpResponse> response;
    http.send(request, [&](const HttpResponse& answer) { response = answer; });
    EXPECT_FALSE(response) << "it completed before any poll";
    EXPECT_TRUE(pollUntil(http, [&] { return response.has_value(); }));
    return response.value_or(HttpResponse{});
}

TEST(Http, GetsAReply) {
    const LoopbackServer server(ServerReply{.body = "pong"});
    const HttpResponse response = fetch({.url = server.getUrl() + "/ping?n=1"});
    EXPECT_TRUE(response.isOk());
    EXPECT_EQ(response.body, "pong");
    EXPECT_EQ(server.getRequests().at(0).method, "GET");
    EXPECT_EQ(server.getRequests().at(0).target, "/ping?n=1");
}

TEST(Http, PostsItsBodyAndHeadersAsTheyAre) {
    const LoopbackServer server(ServerReply{.status = 500});
    const HttpResponse response =
        fetch({HttpMethod::Post, server.getUrl(), {"x-key:a,b"}, "a=1&b=two words"});
    // An error status is still an answer: the status is set, though the response is not ok.
    EXPECT_EQ(response.status, 500);
    EXPECT_FALSE(response.isOk());
    const ServedRequest request = server.getRequests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, "a=1&b=two words");
    EXPECT_EQ(request.headers.at("x-key"), "a,b");
}

TEST(Http, RefusesWhatIsUnsafeOrImpossible) {
    const ScratchFolder folder;
    const LoopbackServer server;
    const LoopbackServer impostor(ServerReply{}, LoopbackServer::Security::SelfSigned);
    // This server is gone by the end of the statement, which leaves an address where nothing
    // listens.
    const std::string closedPort = LoopbackServer().getUrl();
    const HttpRequest requests[] = {
        {.url = "file://" + folder.write("private", "private")},
        {.url = impostor.getUrl()},
        {.url = server.getUrl(), .headers = {"x-key:a\r\nx-smuggled:b"}},
        {.url = closedPort},
        {.url = ""},
    };
    for (const HttpRequest& request : requests) {
        const HttpResponse response = fetch(request);
        EXPECT_FALSE(response.status) << request.url;
        EXPECT_EQ(response.body, "") << request.url;
    }
    // The request with a line break in its header was refused before anything was sent, and the
    // self-signed server was dropped before it saw a request.
    EXPECT_TRUE(server.getRequests().empty());
    EXPECT_TRUE(impostor.getRequests().empty());
}

TEST(Http, GivesUpOnASilentOrAnEndlessServer) {
    const LoopbackServer silent(ServerReply{.stall = true});
    EXPECT_FALSE(fetch({.url = silent.getUrl()}, {.whole = 50ms}).status);
    // A reply over the limit fails as a whole; it is not cut down to the first 1000 bytes.
    const LoopbackServer endless(ServerReply{.body = std::string(5000, 'x')});
    EXPECT_FALSE(fetch({.url = endless.getUrl()}, {.replyBytes = 1000}).status);
}

TEST(Http, AStalledRequestHoldsUpNeitherOthersNorTheExit) {
    const LoopbackServer silent(ServerReply{.stall = true});
    const LoopbackServer server;
    // With an hour allowed, the stalled request cannot time out during the test, and the client's
    // destructor may wait for it for just 10 ms.
    CurlHttp http({.whole = 1h, .atExit = 10ms});
    http.send({HttpMethod::Post, silent.getUrl()}, [](const HttpResponse&) { FAIL(); });
    bool chained = false;
    // The second request is sent from inside the first one's completion, so the client must accept
    // new requests while it is polling.
    http.send({.url = server.getUrl()}, [&](const HttpResponse&) {
        http.send({.url = server.getUrl()}, [&](const HttpResponse& second) { chained = second.isOk(); });
    });
    EXPECT_TRUE(pollUntil(http, [&] { return chained; }));
}

TEST(Http, APostSentAtTheLastMomentStillGetsOut) {
    const LoopbackServer server;
    // The client is a temporary, destroyed at the end of this statement without one poll. Its
    // destructor has to deliver the post, within 30 s, and must not call the completion.
    CurlHttp({.atExit = 30s}).send({HttpMethod::Post, server.getUrl(), {}, "bye"}, [](const HttpResponse&) {
        FAIL() << "whoever sent it is gone by now";
    });
    EXPECT_EQ(server.getRequests().at(0).body, "bye");
}

TEST(Http, OfflineEveryRequestFailsAtTheNextPoll) {
    OfflineHttp http;
    int failures = 0;
    // Each failure sends the next request. That one must wait for the following poll, or the first
    // poll would never return; hence two polls give two failures.
    const HttpClient::Completion retry = [&](const HttpResponse& response) {
        failures += !response.status;
        http.send({}, retry);
    };
    http.send({}, retry);
    EXPECT_EQ(failures, 0);
    http.poll();
    http.poll();
    EXPECT_EQ(failures, 2);
}

}  // namespace
}  // namespace hexwick

// The real network. It speaks http and https only, verifies certificates, follows no redirects and never
// makes a frame wait.
#pragma once

#include <chrono>
#include <memory>

#include "engine/net/HttpClient.h"

namespace hexwick {

struct HttpLimits {
    std::chrono::milliseconds connect{10'000};
    std::chrono::milliseconds whole{30'000};
    std::chrono::milliseconds atExit{1'800};
    std::size_t replyBytes = 1 << 20;
};

class CurlHttp final : public HttpClient {
public:
    explicit CurlHttp(HttpLimits limits = {});

    /// Gives the posts that are still under way a moment to get out.
    ~CurlHttp() override;

    void send(HttpRequest request, Completion completion) override;
    void poll() override;

private:
    class Session;
    class Transfer;

    std::vector<std::unique_ptr<Transfer>> takeFinished();
    bool isPosting() const;

    HttpLimits limits;
    std::unique_ptr<Session> session;  ///< Opened by the first request, so that start-up does not pay.
    std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace hexwick

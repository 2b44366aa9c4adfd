// The network of a device that has none: every request fails at the next poll.
#pragma once

#include "engine/net/HttpClient.h"

namespace hexwick {

class OfflineHttp final : public HttpClient {
public:
    void send(HttpRequest request, Completion completion) override;
    void poll() override;

private:
    std::vector<Completion> waiting;
};

}  // namespace hexwick

// Posts reports to the analytics service. What fails waits in the saved game until it is sent again.
// MyApp owns it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/GameData.h"
#include "engine/net/HttpClient.h"

namespace hexwick {

constexpr bool isControlCharacter(char letter) {
    return static_cast<unsigned char>(letter) < ' ' || letter == '\x7f';
}

class Uploader {
public:
    /// With an empty address nothing is posted and nothing is queued.
    Uploader(HttpClient& http, std::string baseUrl, std::vector<UploadEntry>& queue);

    void Upload(std::string data, std::string_view event, std::optional<std::string> key);

    /// Oldest first, one at a time, up to the first that fails. Only one such sending runs at once.
    void UploadWaitingData();

private:
    HttpClient& http;
    std::string baseUrl;
    std::vector<UploadEntry>& queue;
    bool isSendingQueue = false;
};

}  // namespace hexwick

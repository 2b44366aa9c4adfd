/*
 * Posts a report at once and, if the response is not ok, appends it to the saved queue, which
 * UploadWaitingData later empties from the front. The callbacks hold this, so the Uploader must
 * outlive its requests.
 */
#include "app/utils/Uploader.h"

namespace hexwick {
namespace {

constexpr const char* EVENT_PATH = "/v1/quorlix/";

HttpRequest requestFor(const UploadEntry& entry) {
    HttpRequest request{
        .method = HttpMethod::Post, .url = entry.Url, .headers = {"x-version:release"}, .body = entry.Data};
    if (entry.Key) {
        // A queued key comes from the save file, and a line break in it would begin another header.
        std::erase_if(request.headers.emplace_back("x-key:" + *entry.Key), isControlCharacter);
    }
    return request;
}

}  // namespace

Uploader::Uploader(HttpClient& http, std::string baseUrl, std::vector<UploadEntry>& queue)
    : http(http), baseUrl(std::move(baseUrl)), queue(queue) {}

void Uploader::Upload(std::string data, std::string_view event, std::optional<std::string> key) {
    if (baseUrl.empty()) return;
    const UploadEntry entry{std::move(data), baseUrl + EVENT_PATH + std::string(event), std::move(key)};
    http.send(requestFor(entry), [this, entry](const HttpResponse& response) {
        if (!response.isOk()) queue.push_back(entry);
    });
}

void Uploader::UploadWaitingData() {
    if (baseUrl.empty() || queue.empty() || isSendingQueue) return;
    isSendingQueue = true;
    http.send(requestFor(queue.front()), [this](const HttpResponse& response) {
        // Cleared before the call below, which would otherwise return at once and leave the rest
        // waiting.
        isSendingQueue = false;
        if (!response.isOk()) return;
        // Upload only appends, so the front is still the entry that was sent.
        queue.erase(queue.begin());
        UploadWaitingData();
    });
}

}  // namespace hexwick

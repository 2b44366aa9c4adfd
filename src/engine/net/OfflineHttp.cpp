/*
 * Keeps each completion until the next poll, then calls it with a response that has no status.
 */
#include "engine/net/OfflineHttp.h"

#include <utility>

namespace hexwick {

void OfflineHttp::send(HttpRequest /*request*/, Completion completion) {
    waiting.push_back(std::move(completion));
}

void OfflineHttp::poll() {
    // The list is emptied before the calls, so a completion may send again and waits for the next
    // poll.
    for (const Completion& completion : std::exchange(waiting, {})) completion({});
}

}  // namespace hexwick

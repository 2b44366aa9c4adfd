/*
 * Runs HTTP requests side by side on libcurl's multi interface, without threads of its own.
 * Sending only sets a transfer up; each poll lets libcurl do what it can at once, collects the
 * finished transfers and then calls their completions. A request that could not be set up takes
 * the same way out, so its completion also comes from poll and never from within send. The session
 * must outlive the transfers, which use its library and its multi handle.
 */
#include "engine/net/CurlHttp.h"

#include <algorithm>

#include "engine/net/CurlLibrary.h"

namespace hexwick {
namespace {

constexpr int EXIT_WAIT_MILLISECONDS = 20;

}  // namespace

/// The library, and its set of running transfers.
class CurlHttp::Session {
public:
    Session() {
        curl.global_init(CURL_GLOBAL_DEFAULT);
        multi = curl.multi_init();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    // The reverse of the constructor: the multi handle goes before the global state it depends on.
    ~Session() {
        curl.multi_cleanup(multi);
        curl.global_cleanup();
    }

    CURLM* get() const { return multi; }

    const CurlLibrary curl;

private:
    CURLM* multi = nullptr;
};

/// One request from its start to its completion.
class CurlHttp::Transfer {
public:
    Transfer(const Session& session, HttpRequest request, Completion completion, const HttpLimits& limits)
        : curl(session.curl),
          multi(session.get()),
          request(std::move(request)),
          completion(std::move(completion)),
          room(limits.replyBytes) {
        // The chain stops at the first step that fails. Such a transfer is finished from the
        // start, with its response untouched, and the next takeFinished hands it out.
        finished = !(easy && confine(limits) && describe() && curl.multi_add_handle(multi, easy) == CURLM_OK);
    }
    // libcurl holds this object's address for its callbacks, so it must stay where it was made.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle leaves the multi handle before it is destroyed, and the header list it
        // refers to is freed last.
        curl.multi_remove_handle(multi, easy);
        curl.easy_cleanup(easy);
        curl.slist_free_all(headers);
    }

    // libcurl reports a finished transfer by its easy handle; the private pointer set in describe
    // leads back to the object.
    static Transfer& of(const CurlLibrary& curl, CURL* easy) {
        void* transfer = nullptr;
        curl.easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        return *static_cast<Transfer*>(transfer);
    }

    bool isPost() const { return request.method == HttpMethod::Post; }
    bool isFinished() const { return finished; }

    void finish(CURLcode result) {
        long status = 0;
        curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // After a failure, such as a timeout halfway, the status stays at its default even if the
        // server had already sent one. The body may hold the part that arrived.
        if (result == CURLE_OK) response.status = static_cast<int>(status);
        finished = true;
    }

    void complete() const { completion(response); }

private:
    // easy_setopt is variadic and reads a number as a long, hence the 1L and the casts in the
    // calls.
    bool set(CURLoption option, auto value) { return curl.easy_setopt(easy, option, value) == CURLE_OK; }

    // An option that the loaded libcurl does not accept fails the request, rather than letting it
    // run without that limit.
    bool confine(const HttpLimits& limits) {
        return set(CURLOPT_PROTOCOLS_STR, "http,https") && set(CURLOPT_SSL_VERIFYPEER, 1L) &&
               set(CURLOPT_SSL_VERIFYHOST, 2L) && set(CURLOPT_NOSIGNAL, 1L) &&
               set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count())) &&
               set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.whole.count())) &&
               // Otherwise giving up on a name look-up waits for it to end.
               set(CURLOPT_QUICK_EXIT, 1L);
    }

    bool describe() {
        for (const std::string& header : request.headers) {
            // A line break inside a header would start another header line, so the whole request
            // is refused.
            if (header.find_first_of("\r\n") != std::string::npos) return false;
            headers = curl.slist_append(headers, header.c_str());
        }
        return set(CURLOPT_URL, request.url.c_str()) && set(CURLOPT_HTTPHEADER, headers) &&
               set(CURLOPT_PRIVATE, this) && set(CURLOPT_WRITEFUNCTION, &receive) &&
               set(CURLOPT_WRITEDATA, this) && (!isPost() || attachBody());
    }

    bool attachBody() {
        // libcurl does not copy the body, which therefore lives in the member `request` as long as
        // the transfer. The explicit size lets a body with zero bytes in it go out whole.
        return set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size())) &&
               set(CURLOPT_POSTFIELDS, request.body.c_str());
    }

    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // A piece that does not fit ends the transfer with an error instead of cutting the reply
        // short: with 1,000 bytes of room left, a piece of 1,001 fails it.
        if (count > transfer.room) return CURL_WRITEFUNC_ERROR;
        transfer.room -= count;
        transfer.response.body.append(bytes, count);
        return count;
    }

    const CurlLibrary& curl;
    CURLM* multi;
    // The initializer calls through `curl`, which must stay declared above it.
    CURL* easy = curl.easy_init();
    curl_slist* headers = nullptr;
    HttpRequest request;
    Completion completion;
    HttpResponse response;
    std::size_t room;
    bool finished = false;
};

CurlHttp::CurlHttp(HttpLimits limits) : limits(limits) {}

CurlHttp::~CurlHttp() {
    // Only posts are waited for, in naps of at most EXIT_WAIT_MILLISECONDS and no longer than
    // about `atExit` in all. Completions are not called here: the finished transfers are simply
    // dropped. Afterwards the members go in reverse order, transfers before the session.
    const auto deadline = std::chrono::steady_clock::now() + limits.atExit;
    while (isPosting() && std::chrono::steady_clock::now() < deadline) {
        session->curl.multi_poll(session->get(), nullptr, 0, EXIT_WAIT_MILLISECONDS, nullptr);
        takeFinished();
    }
}

void CurlHttp::send(HttpRequest request, Completion completion) {
    if (!session) session = std::make_unique<Session>();
    transfers.push_back(
        std::make_unique<Transfer>(*session, std::move(request), std::move(completion), limits));
}

void CurlHttp::poll() {
    // Also covers the time before the first request, when there is no session to ask.
    if (transfers.empty()) return;
    // The finished transfers have left the member list by now, so a completion may send a new
    // request without disturbing this loop.
    for (const auto& transfer : takeFinished()) transfer->complete();
}

std::vector<std::unique_ptr<CurlHttp::Transfer>> CurlHttp::takeFinished() {
    int count = 0;
    // Does not wait; it moves on whatever the sockets allow right now.
    session->curl.multi_perform(session->get(), &count);
    while (const CURLMsg* message = session->curl.multi_info_read(session->get(), &count)) {
        if (message->msg == CURLMSG_DONE)
            Transfer::of(session->curl, message->easy_handle).finish(message->data.result);
    }
    std::vector<std::unique_ptr<Transfer>> finished;
    // Goes by the flag and not by the messages, because a transfer that failed during set-up never
    // gets one.
    for (auto& transfer : transfers) {
        if (transfer->isFinished()) finished.push_back(std::move(transfer));
    }
    // Moving a transfer out leaves a null pointer behind, which is cleared away here.
    std::erase(transfers, nullptr);
    return finished;
}

bool CurlHttp::isPosting() const {
    return std::ranges::any_of(transfers, [](const auto& transfer) { return transfer->isPost(); });
}

}  // namespace hexwick

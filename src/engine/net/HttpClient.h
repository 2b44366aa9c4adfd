// Requests that run in the background and finish on the main loop. The engine polls once a step.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hexwick {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::string> headers;  ///< Each as "name:value".
    std::string body;
};

struct HttpResponse {
    std::optional<int> status;  ///< Nothing when the request failed before it was answered in full.
    std::string body;

    bool isOk() const { return status == 200; }
};

class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    /// `completion` runs at most once, from a later `poll`: never from here, and never from the destructor.
    virtual void send(HttpRequest request, Completion completion) = 0;

    /// Runs the completions of the requests that have finished, without waiting. They may send more.
    virtual void poll() = 0;
};

}  // namespace hexwick

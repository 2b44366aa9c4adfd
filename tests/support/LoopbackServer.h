// A real HTTP server on this machine's loopback address, which answers as a test tells it to.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hexwick {

class HttpClient;

struct ServedRequest {
    std::string method;
    std::string target;  ///< The path and the query.
    std::map<std::string, std::string> headers;
    std::string body;
};

struct ServerReply {
    int status = 200;
    std::string body;
    bool stall = false;  ///< Say nothing until the server is destroyed.
};

class LoopbackServer {
public:
    /// Runs on a thread of the server, one request at a time.
    using Responder = std::function<ServerReply(const ServedRequest&)>;

    enum class Security { None, SelfSigned };

    explicit LoopbackServer(Responder responder, Security security = Security::None);

    /// Gives every request the same reply.
    explicit LoopbackServer(const ServerReply& reply = {}, Security security = Security::None);
    ~LoopbackServer();

    /// The base address, with no slash at its end.
    std::string getUrl() const;

    /// What has arrived so far, oldest first.
    std::vector<ServedRequest> getRequests() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};

/// Polls until `done`; false when that has not come about after a generous while.
bool pollUntil(HttpClient& http, const std::function<bool()>& done);

}  // namespace hexwick

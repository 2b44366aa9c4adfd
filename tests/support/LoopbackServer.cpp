/*
 * Runs an httplib server on its own thread, records each request and answers it with what the
 * responder returns. The mutex of the listener guards the record and the closing flag, which the
 * test's thread and the server's threads share. Destruction first releases stalled replies, then
 * stops the server and joins its thread. A separate helper drives a client from the test's thread
 * until a condition holds.
 */
#include "support/LoopbackServer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "engine/net/HttpClient.h"

namespace hexwick {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
// How long pollUntil keeps trying.
constexpr std::chrono::seconds PATIENCE{30};

/// A certificate that is right in every way, but that nobody has vouched for.
bool signOwnCertificate(SSL_CTX& context) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> owner(X509_new(), &X509_free);
    X509* certificate = owner.get();
    // Valid from a minute ago for an hour, so a small difference between clocks does no harm.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(LOOPBACK), -1,
                               -1, 0);
    // Issuer and subject are the same name and the key signs itself, which makes it self-signed.
    // The digest is null because Ed25519 takes none. The context holds its own references, so the
    // local owners may free theirs on return.
    return X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key.get()) &&
           X509_sign(certificate, key.get(), nullptr) && SSL_CTX_use_certificate(&context, certificate) &&
           SSL_CTX_use_PrivateKey(&context, key.get());
}

std::unique_ptr<httplib::Server> makeServer(LoopbackServer::Security security) {
    if (security == LoopbackServer::Security::None) return std::make_unique<httplib::Server>();
    return std::make_unique<httplib::SSLServer>(signOwnCertificate);
}

}  // namespace

class LoopbackServer::Listener {
public:
    Listener(Responder responder, Security security)
        : responder(std::move(responder)), server(makeServer(security)) {
        const auto handler = [this](const httplib::Request& in, httplib::Response& out) { answer(in, out); };
        // A connection is closed after one request, so none stays open waiting for a next one.
        server->Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
        const int port = server->bind_to_any_port(LOOPBACK);
        // Thrown before the thread starts: destroying a joinable std::thread would end the
        // program.
        if (port < 0) throw std::runtime_error("cannot listen on the loopback address");
        url =
            (security == Security::None ? "http://" : "https://") + (LOOPBACK + (":" + std::to_string(port)));
        // The constructor waits for the loop to run, so that an early stop() in the destructor
        // can't be lost and leave join() waiting.
        thread = std::thread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::yield();
    }

    ~Listener() {
        // The flag is set under the mutex, so a stalled answer can't check it and then miss the
        // notification. The lock must be gone before join(), because the woken answer takes it
        // again to finish.
        std::unique_lock lock(mutex);
        closing = true;
        lock.unlock();
        closed.notify_all();
        server->stop();
        thread.join();
    }

    const std::string& getUrl() const { return url; }

    std::vector<ServedRequest> getRequests() {
        // A copy made under the lock, since requests may still arrive while the test reads it.
        const std::lock_guard lock(mutex);
        return requests;
    }

private:
    void answer(const httplib::Request& in, httplib::Response& out) {
        // Held while the responder runs, which is what makes requests take turns. A responder that
        // called getRequests() would wait for itself.
        std::unique_lock lock(mutex);
        // Recorded before it is answered, so a client that has its reply can rely on finding the
        // request in the list.
        requests.push_back({in.method, in.target, {in.headers.begin(), in.headers.end()}, in.body});
        const ServerReply reply = responder(requests.back());
        // Waiting releases the mutex, so other requests and getRequests() go on during a stall.
        if (reply.stall) closed.wait(lock, [this] { return closing; });
        out.status = reply.status;
        out.set_content(reply.body, "text/plain");
    }

    Responder responder;
    std::unique_ptr<httplib::Server> server;
    std::string url;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable closed;
    bool closing = false;
    std::vector<ServedRequest> requests;
};

LoopbackServer::LoopbackServer(Responder responder, Security security)
    : listener(std::make_unique<Listener>(std::move(responder), security)) {}

LoopbackServer::LoopbackServer(const ServerReply& reply, Security security)
    : LoopbackServer([reply](const ServedRequest&) { return reply; }, security) {}

// Defined here because the unique_ptr needs the complete Listener to delete it.
LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::getUrl() const {
    return listener->getUrl();
}

std::vector<ServedRequest> LoopbackServer::getRequests() const {
    return listener->getRequests();
}

bool pollUntil(HttpClient& http, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    // The condition is tested before the first poll and before the deadline, so one that already
    // holds succeeds without polling.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        http.poll();
        std::this_thread::yield();
    }
    return true;
}

}  // namespace hexwick

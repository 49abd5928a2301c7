/*
 * Runs a small HTTP or HTTPS server on the local machine for tests of a network client. The
 * constructor prepares a certificate if needed, registers the routes, binds a port and starts a
 * thread that listens. Routes echo a request, answer with status 503 or hold a reply back. Stop
 * releases held replies before it ends the server and joins the thread, and the destructor calls
 * it too.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace hf::test {

namespace {

/// A certificate for 127.0.0.1 signed by its own key.
struct SelfSigned {
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    SelfSigned() {
        key = EVP_EC_gen("P-256");
        cert = X509_new();
        if (!key || !cert) throw std::runtime_error("cannot make a test certificate");
        // The field counts from zero, so 2 means version 3, which extensions require.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Valid from a minute ago, so a slight clock difference does not make it too early, and
        // for one hour from now.
        X509_gmtime_adj(X509_getm_notBefore(cert), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject are the same, as a self-signed certificate needs. The name still
        // belongs to the certificate and is not freed here.
        X509_set_issuer_name(cert, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        // Clients match an IP address against this extension rather than the common name.
        if (X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1")) {
            X509_add_ext(cert, san, -1);
            // The certificate keeps its own copy, so this one has to be freed.
            X509_EXTENSION_free(san);
        }
        // Signing comes last because the signature covers everything set above.
        X509_sign(cert, key, EVP_sha256());
    }
    ~SelfSigned() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

}  // namespace

struct LoopbackServer::Impl {
    // Declared before the server, so it is destroyed after it.
    std::unique_ptr<SelfSigned> certificate;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    bool tls = false;
    // Guards hangingReleased, which the handler thread reads and ReleaseHanging sets.
    std::mutex mutex;
    std::condition_variable released;
    bool hangingReleased = false;
};

LoopbackServer::LoopbackServer(bool tls) : _impl(std::make_unique<Impl>()) {
    Impl& s = *_impl;
    s.tls = tls;
    if (tls) {
        s.certificate = std::make_unique<SelfSigned>();
        s.server = std::make_unique<httplib::SSLServer>(s.certificate->cert, s.certificate->key);
    } else {
        s.server = std::make_unique<httplib::Server>();
    }
    // A body of a with the header X-Test: b gives echo:a;b, and a missing header leaves the end
    // empty.
    s.server->Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content("echo:" + req.body + ";" + req.get_header_value("X-Test"), "text/plain");
    });
    s.server->Post("/status/503", [](const httplib::Request&, httplib::Response& res) {
        res.status = 503;
        res.set_content("busy", "text/plain");
    });
    s.server->Post("/hang", [this](const httplib::Request&, httplib::Response& res) {
        std::unique_lock lock(_impl->mutex);
        // Waits until released, for at most ten seconds. The flag is not reset, so later requests
        // here are answered at once.
        _impl->released.wait_for(lock, std::chrono::seconds(10), [this] { return _impl->hangingReleased; });
        res.set_content("late", "text/plain");
    });
    // One request a connection: a client that keeps its connection open must not hold up the stop.
    s.server->set_keep_alive_max_count(1);
    // The system picks a free port. Binding before the thread starts means the port is known when
    // the constructor returns.
    s.port = s.server->bind_to_any_port("127.0.0.1");
    if (s.port <= 0) throw std::runtime_error("the loopback server cannot bind");
    s.thread = std::thread([&s] { s.server->listen_after_bind(); });
    // Gives the listener up to 500 x 2 ms, one second, to start before the first request.
    for (int i = 0; i < 500 && !s.server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

void LoopbackServer::Stop() {
    // Makes a second call harmless, such as the destructor's after an explicit Stop.
    if (!_impl->thread.joinable()) return;
    // Must come first, or the join could wait up to ten seconds for a held reply.
    ReleaseHanging();
    _impl->server->stop();
    _impl->thread.join();
}

// The path is appended as it stands, so it has to begin with a slash.
std::string LoopbackServer::Url(const std::string& path) const {
    return std::string(_impl->tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(_impl->port) + path;
}

int LoopbackServer::Port() const {
    return _impl->port;
}

void LoopbackServer::ReleaseHanging() {
    {
        // Setting the flag under the lock means a handler about to wait cannot miss the change.
        std::lock_guard lock(_impl->mutex);
        _impl->hangingReleased = true;
    }
    _impl->released.notify_all();
}

}  // namespace hf::test

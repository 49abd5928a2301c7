#pragma once
// An HTTP or HTTPS server on 127.0.0.1 for tests of outgoing requests: it echoes, answers with a chosen
// status, or hangs until released.
#include <memory>
#include <string>

namespace hf::test {

/// Routes (all POST): "/echo" answers 200 with "echo:<body>;<X-Test header>", "/status/503" answers 503,
/// "/hang" answers only once `ReleaseHanging()` is called (or after ten seconds).
class LoopbackServer {
public:
    /// `tls`: serves HTTPS with a self-signed certificate that no client trusts.
    explicit LoopbackServer(bool tls = false);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path) const;
    int Port() const;
    void ReleaseHanging();
    /// Stops serving; the port is then closed.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace hf::test

/*
 * Sends session uploads through the real HTTP client to sockets on the loopback address, to check
 * both what arrives and how long the game is held up. One server records requests on its own
 * thread, while another port refuses connections or stays silent. Uploads happen at a pause and at
 * quit, so the tests drive those two moments and measure them in wall-clock time, apart from the
 * simulated frame time.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "KestrumFixture.h"
#include "engine/platform/HttpClient.h"
#include "kestrum/PlatformBindings.h"

namespace kestrum::test {
namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::ordered_json;

/// A server on the loopback address that keeps every session it receives.
class SessionServer {
public:
    SessionServer() {
        _server.Post("/v6/analytics/session", [this](const httplib::Request& req, httplib::Response& res) {
            // The handler runs on the server's threads while the test reads from its own. Body and
            // type are added under one lock, so an index means the same request in both lists.
            std::lock_guard lock(_mutex);
            _bodies.push_back(req.body);
            _types.push_back(req.get_header_value("Content-Type"));
            res.set_content("{}", "application/json");
        });
        // One request a connection, so that stopping never waits for a client's idle connection.
        _server.set_keep_alive_max_count(1);
        // Binding before the thread starts makes `port` final when the constructor returns.
        port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }
    ~SessionServer() {
        // Stopping makes the listening call return; the join must follow, because destroying a
        // thread that is still joinable ends the process.
        _server.stop();
        _thread.join();
    }
    size_t Count() {
        std::lock_guard lock(_mutex);
        return _bodies.size();
    }
    Json Body(size_t i) {
        // Held during the parse, since a request arriving meanwhile could move the stored strings.
        // The result is independent of them, and `at` throws for a request that has not arrived.
        std::lock_guard lock(_mutex);
        return Json::parse(_bodies.at(i));
    }
    std::string Type(size_t i) {
        std::lock_guard lock(_mutex);
        return _types.at(i);
    }
    int port = 0;

private:
    httplib::Server _server;
    std::thread _thread;
    std::mutex _mutex;
    std::vector<std::string> _bodies, _types;
};

/// A port that accepts connections into its backlog and never answers.
class SilentPort {
public:
    // The port in `addr` is left at 0, so the system chooses a free one and `getsockname` reads
    // back which.
    explicit SilentPort(bool listening) {
        _fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        socklen_t len = sizeof(addr);
        getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
        if (listening) {
            listen(_fd, 8);
        } else {
            close(_fd);  // nothing listens there: connections are refused
            // Keeps the destructor from closing the same number again, when it may belong to
            // another socket.
            _fd = -1;
        }
    }
    ~SilentPort() {
        if (_fd >= 0) close(_fd);
    }
    int port = 0;

private:
    int _fd = -1;
};

class Loopback : public KestrumTest {
protected:
    void LaunchAgainst(int port) {
        client = &Rt().AddModule(std::make_unique<hf::HttpClient>(), hf::module_order::Platform);
        poster = std::make_unique<PlatformHttpPoster>(*client);
        // Must be set before `Launch`, which hands this pointer to the layer; the inherited
        // recording poster is then bypassed.
        http = poster.get();
        // The base ends in `/v` and the layer appends the rest, so requests reach
        // `/v6/analytics/session`.
        Configure(R"("URL_PROD": "http://127.0.0.1:)" + std::to_string(port) +
                  R"(/v", "gameOvId": "game-key-42")");
        Launch();
    }
    /// Frames of 1/60 s; returns the longest one in real time.
    double TimedFrames(int frames) {
        double longest = 0;
        for (int i = 0; i < frames; ++i) {
            auto start = Clock::now();
            Step();
            // The longest frame counts, as an average would hide a single blocked one.
            longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
        }
        return longest;
    }
    /// While paused no frame runs; the platform still pumps its requests.
    void PumpWhilePausedUntil(const std::function<bool()>& done) {
        // Gives up after 5 s without failing, so the caller has to check the condition again.
        auto deadline = Clock::now() + std::chrono::seconds(5);
        while (!done() && Clock::now() < deadline) {
            client->Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    hf::HttpClient* client = nullptr;
    // Hides the inherited member of the same name. It is tied to the client of the current
    // runtime, so each launch makes a new one.
    std::unique_ptr<PlatformHttpPoster> poster;
};

TEST_F(Loopback, TheServerReceivesTheSessionAtAPauseAndAtQuit) {
    SessionServer server;
    LaunchAgainst(server.port);
    Ov().OnGameStarted(2);
    Step(30);
    Ov().OnGameFinished(true);
    Ov().OnGameStarted(3);
    Step(30);
    // The pause sends the session with level 3 still open, which is why that game reads START.
    Rt().SetPaused(true);
    PumpWhilePausedUntil([&] { return server.Count() == 1; });
    ASSERT_EQ(server.Count(), 1u);
    Rt().SetPaused(false);
    Step(10);
    // Level 3 began in the session already sent, so finishing it adds no game to the new one,
    // which lists just level 4.
    Ov().OnGameFinished(false);
    Ov().OnGameStarted(4);
    Step(10);
    auto quitStart = Clock::now();
    Rt().Quit();
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - quitStart).count(), 1.2);
    // Nothing pumps the client after the quit, so the last upload must have arrived before `Quit`
    // returned.
    ASSERT_EQ(server.Count(), 2u);

    Json first = server.Body(0);
    EXPECT_EQ(server.Type(0), "application/json");
    std::vector<std::string> keys;
    // `ordered_json` keeps the order of the text, which lets the first and last key be checked.
    for (auto& [k, v] : first.items()) keys.push_back(k);
    EXPECT_EQ(keys.front(), "device_key");
    EXPECT_EQ(keys.back(), "session");
    EXPECT_EQ(first["game_key"], "game-key-42");
    Json games = first["session"]["games"];
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0]["level"], 2);
    EXPECT_EQ(games[0]["status"], "WIN");
    EXPECT_EQ(games[1]["level"], 3);
    EXPECT_EQ(games[1]["status"], "START");
    Json second = server.Body(1)["session"];
    ASSERT_EQ(second["games"].size(), 1u);
    EXPECT_EQ(second["games"][0]["level"], 4);
    EXPECT_NE(first["session"]["key"], second["key"]);
}

TEST_F(Loopback, ADeadOrSilentServerNeverHoldsTheGame) {
    for (bool listening : {false, true}) {
        SilentPort port(listening);
        LaunchAgainst(port.port);
        Ov().OnGameStarted(1);
        Step(5);
        Rt().SetPaused(true);
        // Resuming at once lets the timed frames run while the silent server still owes its
        // answer.
        Rt().SetPaused(false);
        EXPECT_LT(TimedFrames(30), 0.1) << (listening ? "silent" : "refusing");
        auto quitStart = Clock::now();
        Rt().Quit();
        double quit = std::chrono::duration<double>(Clock::now() - quitStart).count();
        EXPECT_LT(quit, 1.3) << (listening ? "silent" : "refusing");
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace kestrum::test

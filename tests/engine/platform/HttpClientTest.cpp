/*
 * Sends real requests to loopback servers and checks what the client reports for answers,
 * refusals, timeouts and quitting. Post() only starts a request; its callback runs later, from
 * Pump() or Flush(), on the thread that calls them. A status of 0 with an error text means that no
 * HTTP answer came, while an HTTP error status such as 503 leaves the error empty.
 */
#include "engine/platform/HttpClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "support/LoopbackServer.h"

namespace hf {
namespace {

using Clock = std::chrono::steady_clock;

// The callback writes through this, so an Answer must stay where it is until its request is
// answered. The status starts at -1 because 0 is already a result, that of a transport failure.
struct Answer {
    bool arrived = false;
    int status = -1;
    std::string body, error;
    HttpClient::Callback Callback() {
        return [this](int s, const std::string& b, const std::string& e) {
            arrived = true;
            status = s;
            body = b;
            error = e;
        };
    }
};

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Pumps as frames would until every answer is in, for at most `limit` seconds.
void PumpUntil(HttpClient& http, std::vector<Answer*> answers, double limit = 5) {
    auto start = Clock::now();
    auto done = [&] {
        return std::all_of(answers.begin(), answers.end(), [](Answer* a) { return a->arrived; });
    };
    // Running out of time is not reported here; the caller's checks then fail on the untouched
    // status of -1.
    while (!done() && SecondsSince(start) < limit) {
        http.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

TEST(HttpClient, PostsToALoopbackServerAndAnswersOnAPump) {
    test::LoopbackServer server;
    test::LoopbackServer closed;
    // Taken while the server still runs; after Stop() nothing listens at that address and the
    // connection is refused.
    std::string closedUrl = closed.Url("/echo");
    closed.Stop();

    HttpClient http;
    Answer ok, busy, refused;
    http.Post(server.Url("/echo"), "hello", {"X-Test: 7", "Content-Type: text/plain"}, ok.Callback());
    http.Post(server.Url("/status/503"), "{}", {}, busy.Callback());
    http.Post(closedUrl, "x", {}, refused.Callback());
    EXPECT_FALSE(ok.arrived);  // never inside the call
    PumpUntil(http, {&ok, &busy, &refused});

    EXPECT_EQ(ok.status, 200);
    // The server puts the X-Test value after the semicolon, so this shows that both body and
    // header arrived; without the header the answer ends at the semicolon.
    EXPECT_EQ(ok.body, "echo:hello;7");
    EXPECT_EQ(ok.error, "");
    EXPECT_EQ(busy.status, 503);  // an answer, even an unhappy one, is no transport error
    EXPECT_EQ(busy.error, "");
    EXPECT_EQ(refused.status, 0);
    EXPECT_NE(refused.error, "");
    EXPECT_EQ(http.InFlight(), 0u);
}

TEST(HttpClient, AHangingServerNeverStallsAFrame) {
    test::LoopbackServer server;
    // The total limit is the shorter one, so it ends the request after about 0.5 s; the check for
    // more than 0.4 s shows that the client really waited.
    HttpClient http(HttpOptions{.connectTimeoutSeconds = 1, .totalTimeoutSeconds = 0.5});
    Answer timedOut;
    http.Post(server.Url("/hang"), "x", {}, timedOut.Callback());
    double slowestPump = 0;
    auto start = Clock::now();
    while (!timedOut.arrived && SecondsSince(start) < 5) {
        auto before = Clock::now();
        http.Pump();
        slowestPump = std::max(slowestPump, SecondsSince(before));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_LT(slowestPump, 0.05);
    ASSERT_TRUE(timedOut.arrived);
    EXPECT_EQ(timedOut.status, 0);
    EXPECT_NE(timedOut.error.find("timed out"), std::string::npos) << timedOut.error;
    EXPECT_GT(SecondsSince(start), 0.4);

    // At quit the wait is bounded; what has not finished is abandoned with an answer.
    HttpClient patient;
    Answer abandoned;
    patient.Post(server.Url("/hang"), "x", {}, abandoned.Callback());
    auto flushStart = Clock::now();
    // Flush() itself delivers the abandoned answer: no Pump() follows before the checks.
    EXPECT_FALSE(patient.Flush(0.3));
    EXPECT_LT(SecondsSince(flushStart), 1.0);
    ASSERT_TRUE(abandoned.arrived);
    EXPECT_EQ(abandoned.status, 0);
    EXPECT_EQ(abandoned.error, "abandoned at quit");
    EXPECT_EQ(patient.InFlight(), 0u);
}

TEST(HttpClient, FlushWaitsForRequestsThatFinishInTime) {
    test::LoopbackServer server;
    HttpClient http;
    Answer ok;
    http.Post(server.Url("/echo"), "bye", {}, ok.Callback());
    // True means that nothing was left unfinished, and the callback has already run.
    EXPECT_TRUE(http.Flush(5));
    EXPECT_EQ(ok.body, "echo:bye;");
}

TEST(HttpClient, ChecksTheServersCertificateAndRefusesUnsafeRequests) {
    test::LoopbackServer server(/*tls=*/true);
    HttpClient http;
    Answer untrusted, injected, otherScheme;
    http.Post(server.Url("/echo"), "secret", {}, untrusted.Callback());
    // The line break would turn one entry into two header lines. Even this refusal, which needs no
    // server, is answered on a pump and not inside Post().
    http.Post(server.Url("/echo"), "x", {"X-Test: 1\r\nX-Evil: 2"}, injected.Callback());
    http.Post("file:///etc/hostname", "", {}, otherScheme.Callback());
    EXPECT_FALSE(injected.arrived);
    PumpUntil(http, {&untrusted, &injected, &otherScheme});
    EXPECT_EQ(untrusted.status, 0);
    EXPECT_NE(untrusted.error.find("certificate"), std::string::npos) << untrusted.error;
    EXPECT_EQ(injected.status, 0);
    EXPECT_EQ(injected.error, "a header holds a line break");
    EXPECT_EQ(otherScheme.status, 0);
    EXPECT_NE(otherScheme.error, "");
}

}  // namespace
}  // namespace hf

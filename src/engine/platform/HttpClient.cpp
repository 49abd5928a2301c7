/*
 * Runs POST requests side by side on one libcurl multi handle, without a thread of its own. Post
 * prepares a Request and hands its easy handle to the multi handle, or puts it on the refused
 * list; Pump advances the transfers, collects the finished ones and passes them to Answer. Flush
 * repeats Pump until nothing is in flight or the time is up. The map owns a Request while libcurl
 * works on it, and a handle leaves the multi handle before its Request is destroyed.
 */
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <mutex>

#include "engine/core/Log.h"

namespace hf {

// libcurl keeps pointers to the header list, the response and the error text, so a Request must
// stay at one address until its transfer ends. Moving the unique_ptr that owns it does not move
// the object.
struct HttpClient::Request {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string url;
    std::string response;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
    Callback callback;
    int status = 0;
    std::string error;

    ~Request() {
        // The easy handle goes first because it still refers to the header list.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

namespace {

CURLM* Multi(void* p) {
    return static_cast<CURLM*>(p);
}

size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* r = static_cast<std::string*>(user);
    size_t n = size * count;
    // The check comes before the append, so the text does not grow past the limit of 8388608
    // bytes: with 8388000 held, a chunk of 608 still fits and one of 609 is refused.
    if (r->size() + n > HttpClient::MaxResponseBytes) return 0;  // makes the transfer fail
    r->append(data, n);
    return n;
}

}  // namespace

HttpClient::HttpClient(HttpOptions options) : _options(options) {
    // The global set-up belongs to the process, so further clients skip it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    _multi = curl_multi_init();
    if (!_multi) throw PlatformError("the HTTP client cannot start");
}

HttpClient::~HttpClient() {
    // Unanswered requests are dropped silently: whoever asked may be gone by now.
    for (auto& [easy, request] : _requests) curl_multi_remove_handle(Multi(_multi), request->easy);
    _requests.clear();
    curl_multi_cleanup(Multi(_multi));
}

void HttpClient::Post(const std::string& url, std::string body, std::vector<std::string> headers,
                      Callback callback) {
    auto r = std::make_unique<Request>();
    r->url = url;
    r->callback = std::move(callback);
    // Moves the request away, so Post must return right after calling this and not touch r again.
    auto refuse = [&](std::string why) {
        r->error = std::move(why);
        _refused.push_back(std::move(r));
    };
    for (auto& h : headers) {
        // libcurl sends a header string as it stands, so a line break inside it would begin
        // another header.
        if (h.find_first_of("\r\n") != std::string::npos) return refuse("a header holds a line break");
    }
    r->easy = curl_easy_init();
    if (!r->easy) return refuse("the request cannot be made");
    CURL* e = r->easy;
    for (auto& h : headers) r->headers = curl_slist_append(r->headers, h.c_str());
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_options.connectTimeoutSeconds * 1000));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(_options.totalTimeoutSeconds * 1000));
    // The size must be set before the body: COPYPOSTFIELDS copies that many bytes at once, so the
    // body may hold zero bytes and need not outlive this call.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, r->headers);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &r->response);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, r->errorText);
    curl_easy_setopt(e, CURLOPT_PRIVATE, r.get());
    if (curl_multi_add_handle(Multi(_multi), e) != CURLM_OK) return refuse("the request cannot be started");
    _requests.emplace(e, std::move(r));
}

void HttpClient::Pump() {
    std::vector<std::unique_ptr<Request>> done = std::move(_refused);
    _refused.clear();
    if (!_requests.empty()) {
        int running = 0;
        curl_multi_perform(Multi(_multi), &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(Multi(_multi), &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = _requests.find(msg->easy_handle);
            if (it == _requests.end()) continue;
            Request& r = *it->second;
            // Copied out now because removing the handle below makes msg invalid.
            CURLcode code = msg->data.result;
            // This means only that the exchange completed: a 404 also comes here and is answered
            // with status 404 and no error text.
            if (code == CURLE_OK) {
                long status = 0;
                curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &status);
                r.status = static_cast<int>(status);
            } else if (code == CURLE_WRITE_ERROR) {
                r.error = "the answer is larger than the client accepts";
            } else {
                r.error = r.errorText[0] ? r.errorText : curl_easy_strerror(code);
            }
            curl_multi_remove_handle(Multi(_multi), r.easy);
            done.push_back(std::move(it->second));
            _requests.erase(it);
        }
    }
    Answer(done);
}

void HttpClient::Answer(std::vector<std::unique_ptr<Request>>& done) {
    // Answered after the bookkeeping: a callback may post again.
    for (auto& r : done) {
        if (!r->error.empty()) Log::Debug("http: {}: {}", r->url, r->error);
        if (!r->callback) continue;
        try {
            // After a failed transfer the status is still 0, and the part of the body that did
            // arrive is held back.
            r->callback(r->status, r->status ? r->response : std::string(), r->error);
        } catch (const std::exception& e) {
            Log::Error("http: the answer to {} failed: {}", r->url, e.what());
        }
    }
}

bool HttpClient::Flush(double maxSeconds) {
    using clock = std::chrono::steady_clock;
    auto deadline =
        clock::now() + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(maxSeconds));
    // Pumping once before the loop answers refused requests even when maxSeconds is 0.
    Pump();
    while (InFlight() > 0 && clock::now() < deadline) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now()).count();
        // Wakes early on network activity. The wait stays within 1 to 50 ms: with 300 ms left it
        // is 50, with less than 1 ms left it is 1.
        curl_multi_poll(Multi(_multi), nullptr, 0, static_cast<int>(std::clamp<long long>(left, 1, 50)),
                        nullptr);
        Pump();
    }
    if (_requests.empty()) return true;
    std::vector<std::unique_ptr<Request>> abandoned;
    for (auto& [easy, r] : _requests) {
        curl_multi_remove_handle(Multi(_multi), r->easy);
        r->error = "abandoned at quit";
        abandoned.push_back(std::move(r));
    }
    // Emptied before the answers go out, so a request posted by one of these callbacks is not
    // wiped with the old ones.
    _requests.clear();
    Answer(abandoned);
    return false;
}

}  // namespace hf

#pragma once
// HTTP(S) over libcurl. One worker thread drives every transfer; the game
// thread only starts requests and polls them. The worker starts at the first
// request and loads libcurl then; without it every request fails with a
// message naming the library. Requests that nobody holds any more are
// dropped, and destroying the client ends whatever is in flight.
#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "platform/services/http.h"

namespace gb {

// A request answered by the worker. Its fields are written once, before
// done() turns true, and never again, so reading them after done() needs
// no lock.
class CurlRequest : public HttpRequest {
public:
    bool done() const override { return done_.load(std::memory_order_acquire); }
    bool ok() const override { return done() && ok_; }
    int status() const override { return done() ? status_ : 0; }
    const std::string& body() const override { return ok() ? body_ : empty_; }
    const std::string& error() const override { return done() ? error_ : empty_; }
    double seconds() const override { return done() ? seconds_ : 0.0; }
    // From the request sent to the first byte of the answer: the network's
    // round trip without the name lookup and the connection set-up.
    double round_trip_seconds() const { return done() ? round_trip_s_ : 0.0; }

    struct Outcome {
        bool ok = false;
        int status = 0;
        std::string body, error;
        double seconds = 0, round_trip_s = 0;
    };
    // The worker's side: called once.
    void finish(Outcome o);

private:
    std::atomic<bool> done_{false};
    bool ok_ = false;
    int status_ = 0;
    std::string body_, error_, empty_;
    double seconds_ = 0, round_trip_s_ = 0;
};

class CurlHttpClient : public HttpClient {
public:
    // The soname every libcurl 7 and 8 carries.
    static constexpr const char* kLibrary = "libcurl.so.4";
    // `library` is the libcurl loaded at the first request (another name in tests).
    explicit CurlHttpClient(std::string library = kLibrary);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::shared_ptr<HttpRequest> get(std::string_view url, const HttpLimits& limits = {}) override;
    // Only the status line and headers (the connectivity probe).
    std::shared_ptr<CurlRequest> head(std::string_view url, const HttpLimits& limits = {});

    struct Worker;

private:
    std::shared_ptr<CurlRequest> start(std::string_view url, const HttpLimits& limits, bool head_only);
    std::unique_ptr<Worker> worker_;
};

}  // namespace gb

#pragma once
// Fetching a document or a file over HTTP(S). Requests run off the game
// thread; scripts poll the returned request from a timed sequence, so every
// answer is read on the game thread. A world without a client is offline:
// every request answers at once with an error.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/system.h"
#include "platform/engine/world.h"

namespace gb {

// What one request may cost before it is abandoned.
struct HttpLimits {
    double timeout_s = 10.0;                  // whole request, connection included
    double stall_s = 5.0;                     // (next to) no byte arrived for this long
    size_t max_bytes = 4u * 1024u * 1024u;    // body after decoding
};

class HttpRequest {
public:
    virtual ~HttpRequest() = default;
    virtual bool done() const = 0;
    // Only meaningful once done(): a 2xx answer whose whole body arrived within the limits.
    virtual bool ok() const = 0;
    virtual int status() const = 0;                // 0 when no answer came
    virtual const std::string& body() const = 0;   // empty unless ok()
    virtual const std::string& error() const = 0;  // why not ok(), for logs
    virtual double seconds() const = 0;            // request to answer (or to giving up)
};

class HttpClient : public System {
public:
    static HttpClient* of(const World& world) { return world.system<HttpClient>(); }
    virtual std::shared_ptr<HttpRequest> get(std::string_view url, const HttpLimits& limits = {}) = 0;
};

// A request that is already answered (offline worlds, scripted tests).
class AnsweredRequest : public HttpRequest {
public:
    AnsweredRequest(int status, std::string body, std::string error, double seconds = 0)
        : status_(status), body_(std::move(body)), error_(std::move(error)), seconds_(seconds) {}
    bool done() const override { return true; }
    bool ok() const override { return status_ >= 200 && status_ < 300 && error_.empty(); }
    int status() const override { return status_; }
    const std::string& body() const override { return ok() ? body_ : empty_; }
    const std::string& error() const override { return error_; }
    double seconds() const override { return seconds_; }

private:
    int status_;
    std::string body_, error_, empty_;
    double seconds_;
};

// The world's client, or an answered failure when it has none.
inline std::shared_ptr<HttpRequest> http_get(const World& world, std::string_view url, const HttpLimits& limits = {}) {
    if (HttpClient* c = HttpClient::of(world)) return c->get(url, limits);
    return std::make_shared<AnsweredRequest>(0, "", "offline: no HTTP client");
}

}  // namespace gb

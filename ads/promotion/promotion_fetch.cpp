#include "ads/promotion/promotion_fetch.h"

#include <functional>

#include "platform/engine/world.h"
#include "platform/services/network_probe.h"

namespace promotion {

namespace {
// Beyond the request's own limits, in case a client forgets them.
constexpr double kGraceSeconds = 5.0;
}  // namespace

gb::Task fetch(gb::World* world, std::string url, gb::HttpLimits limits, std::shared_ptr<Fetched> out) {
    std::shared_ptr<gb::HttpRequest> req = gb::http_get(*world, url, limits);
    double give_up = world->time() + limits.timeout_s + kGraceSeconds;
    // Raw pointers into this frame's own locals, in a named condition: GCC 12
    // mishandles lambda temporaries with owning captures in a co_await.
    gb::HttpRequest* r = req.get();
    std::function<bool()> answered_or_late = [r, world, give_up] { return r->done() || world->time() >= give_up; };
    co_await gb::until(answered_or_late);
    if (!req->done()) {
        out->error = url + ": no answer in time";
        co_return;
    }
    out->ok = req->ok() && req->body().size() <= limits.max_bytes;
    if (out->ok)
        out->body = req->body();
    else
        out->error = url + ": " + (req->error().empty() ? "status " + std::to_string(req->status()) : req->error());
}

gb::Task probe(gb::World* world, std::shared_ptr<PingAnswer> out) {
    std::shared_ptr<gb::Ping> ping = gb::start_ping(*world);
    double give_up = world->time() + kPingGiveUpSeconds;
    gb::Ping* p = ping.get();
    std::function<bool()> answered_or_late = [p, world, give_up] { return p->done() || world->time() >= give_up; };
    co_await gb::until(answered_or_late);
    out->answered = ping->done() && ping->answered();
    out->round_trip_ms = out->answered ? ping->round_trip_ms() : 0;
}

}  // namespace promotion

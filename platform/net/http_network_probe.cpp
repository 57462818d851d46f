/*
 * Answers two separate questions: whether a network interface is up, asked of the system on each
 * call, and how long one HEAD request takes. A ping only wraps the client's request and reads it
 * on demand, so polling it never blocks.
 */
#include "platform/net/http_network_probe.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cmath>

namespace gb {

namespace {

// Any HTTP answer, even an error status, proves the host is reachable.
class HttpPing : public Ping {
public:
    explicit HttpPing(std::shared_ptr<CurlRequest> request) : request_(std::move(request)) {}
    bool done() const override { return request_->done(); }
    bool answered() const override { return request_->done() && request_->status() > 0; }
    int round_trip_ms() const override {
        // Rounds to the nearest millisecond: 0.0426 s gives 43. An answer within 0.4 ms also gives
        // 0, so only answered() tells it from no answer.
        return answered() ? static_cast<int>(std::lround(request_->round_trip_seconds() * 1000.0)) : 0;
    }

private:
    // Holding this keeps the transfer going: the worker drops a request once nobody else shares
    // it.
    std::shared_ptr<CurlRequest> request_;
};

class NobodyToPing : public Ping {
public:
    bool done() const override { return true; }
    bool answered() const override { return false; }
    int round_trip_ms() const override { return 0; }
};

}  // namespace

HttpNetworkProbe::HttpNetworkProbe(CurlHttpClient& client, std::string url, HttpLimits limits)
    : client_(client), url_(std::move(url)), limits_(limits) {}

bool HttpNetworkProbe::counts_as_network(unsigned int flags, int family) {
    if ((flags & IFF_UP) == 0 || (flags & IFF_RUNNING) == 0 || (flags & IFF_LOOPBACK) != 0) return false;
    return family == AF_INET || family == AF_INET6;
}

bool HttpNetworkProbe::network_available() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    // An interface may be listed without an address, hence the null check before the family is
    // read.
    for (ifaddrs* a = list; a && !found; a = a->ifa_next)
        found = a->ifa_addr && counts_as_network(a->ifa_flags, a->ifa_addr->sa_family);
    freeifaddrs(list);
    return found;
}

std::shared_ptr<Ping> HttpNetworkProbe::start_ping() {
    if (url_.empty()) return std::make_shared<NobodyToPing>();
    return std::make_shared<HttpPing>(client_.head(url_, limits_));
}

}  // namespace gb

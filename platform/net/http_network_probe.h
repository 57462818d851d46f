#pragma once
// Connectivity as the game needs it: is there any network interface up
// besides loopback, and how long does one HTTP round trip to the configured
// address take. No ICMP (that needs privileges and says little about HTTP).
#include <memory>
#include <string>

#include "platform/net/curl_http_client.h"
#include "platform/services/network_probe.h"

namespace gb {

class HttpNetworkProbe : public NetworkProbe {
public:
    // `url` should answer quickly with little or no body; empty: every ping
    // answers at once that nobody answered.
    HttpNetworkProbe(CurlHttpClient& client, std::string url, HttpLimits limits = ping_limits());

    bool network_available() const override;
    std::shared_ptr<Ping> start_ping() override;

    // An interface with these flags and this address family is a way out.
    static bool counts_as_network(unsigned int flags, int family);
    static HttpLimits ping_limits() { return {4.0, 2.0, 64 * 1024}; }

private:
    CurlHttpClient& client_;
    std::string url_;
    HttpLimits limits_;
};

}  // namespace gb

// The connectivity probe: an HTTP round trip, never ICMP.
#include <gtest/gtest.h>
#include <net/if.h>
#include <sys/socket.h>

#include "platform/net/http_network_probe.h"
#include "tests/net/net_test_support.h"
#include "tests/support/loopback_server.h"

namespace gb {
namespace {

using test::LoopbackServer;
using test::wait_for;

// Pings a loopback server, a closed port and an empty address, then checks the filter that decides
// which interfaces count as a network. A ping is started, waited on until done, and only then
// asked whether it was answered and how long it took. The client is declared before the probe
// built on it, so it outlives the probe.
TEST(NetworkProbe, ARoundTripToTheHostIsAnsweredWithItsTime) {
    LoopbackServer server;
    server.routes().Get("/ping", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
    server.routes().Get("/gone", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    ASSERT_TRUE(server.start());
    CurlHttpClient client;
    // Any answer proves the host is there, an error status included.
    for (const char* path : {"/ping", "/gone"}) {
        SCOPED_TRACE(path);
        HttpNetworkProbe probe(client, server.url(path));
        auto ping = probe.start_ping();
        ASSERT_TRUE(wait_for([&] { return ping->done(); }));
        EXPECT_TRUE(ping->answered());
        // A loopback trip can take less than a millisecond, so zero has to pass. An unanswered
        // ping reports zero too, which is why answered() and not the time tells the two apart.
        EXPECT_GE(ping->round_trip_ms(), 0);
    }
}

TEST(NetworkProbe, AClosedPortEndsUnanswered) {
    CurlHttpClient client;
    HttpNetworkProbe probe(client, "http://127.0.0.1:" + std::to_string(test::closed_loopback_port()) + "/");
    auto ping = probe.start_ping();
    ASSERT_TRUE(wait_for([&] { return ping->done(); }));
    EXPECT_FALSE(ping->answered());
    EXPECT_EQ(ping->round_trip_ms(), 0);
}

TEST(NetworkProbe, WithoutAnAddressEveryPingEndsAtOnceUnanswered) {
    CurlHttpClient client;
    HttpNetworkProbe probe(client, "");
    auto ping = probe.start_ping();
    // There is no wait here: the ping must already be done when start_ping returns it.
    EXPECT_TRUE(ping->done());
    EXPECT_FALSE(ping->answered());
}

TEST(NetworkProbe, OnlyAnInterfaceThatIsUpRunningAndNotLoopbackCounts) {
    // The rows start from both flags and then drop one, add loopback or change the family, so each
    // refusal has a single cause.
    const unsigned up = IFF_UP | IFF_RUNNING;
    struct Case {
        unsigned flags;
        int family;
        bool counts;
    } cases[] = {
        {up, AF_INET, true},
        {up, AF_INET6, true},
        {up | IFF_LOOPBACK, AF_INET, false},  // the machine talking to itself
        {IFF_UP, AF_INET, false},             // cable out
        {IFF_RUNNING, AF_INET, false},        // switched off
        {up, AF_PACKET, false},               // a link without an address
    };
    for (const auto& c : cases)
        EXPECT_EQ(HttpNetworkProbe::counts_as_network(c.flags, c.family), c.counts) << c.flags << " " << c.family;
}

}  // namespace
}  // namespace gb

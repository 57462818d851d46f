// The settings file and the services a running game gets from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/registry.h"
#include "platform/net/net_services.h"
#include "tests/net/net_test_support.h"
#include "tests/support/loopback_server.h"

namespace gb {
namespace {

namespace fs = std::filesystem;

// Runs the settings reader and the network services against a temporary folder that holds a copy
// of the packaged defaults. A test writes its own network.json there, then either reads it back
// directly or builds NetServices on the folder and attaches it to a World, through which the
// services are looked up. The helpers build their paths from dir_, so SetUp has to succeed first.
class NetServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/gb_net_services_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        fs::copy_file(fs::path(GB_SOURCE_DIR) / "assets/config/remote_defaults.json", dir_ / "remote_defaults.json");
    }
    void TearDown() override {
        // The error_code overload reports a failed removal here instead of throwing, so leftovers
        // do not fail a test that passed.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything reads it. Opening truncates, so each call replaces the last settings.
    void settings(const std::string& json) { std::ofstream(dir_ / "network.json") << json; }
    NetworkSettings read(std::vector<std::string>& problems) {
        return read_network_settings(dir_ / "network.json", problems);
    }
    fs::path dir_;
};

TEST_F(NetServicesTest, OnlySafeAddressesAreTaken) {
    // Each address is judged alone, hence two flags. Plain http will do for a probe, but for
    // remote values it is taken only when the host is this machine. The host
    // 127.0.0.1.evil.invalid starts like the loopback address yet is another host, so comparing a
    // prefix would let it through.
    struct Case {
        const char* config;
        const char* probe;
        bool config_taken, probe_taken;
    } cases[] = {
        {"https://config.invalid/doc.json", "https://probe.invalid/", true, true},
        {"http://config.invalid/doc.json", "http://probe.invalid/", false, true},  // remote values never in the clear
        {"http://127.0.0.1:8080/doc.json", "http://localhost/", true, true},      // trying it out on this machine
        {"http://127.0.0.1.evil.invalid/doc.json", "ftp://probe.invalid/", false, false},
        {"file:///etc/passwd", "javascript:alert(1)", false, false},
        {"https://", "https://a b/", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        settings(std::string(R"({"remoteConfigUrl": ")") + c.config + R"(", "probeUrl": ")" + c.probe + R"("})");
        std::vector<std::string> problems;
        NetworkSettings s = read(problems);
        EXPECT_EQ(s.remote_config_url, c.config_taken ? c.config : "");
        EXPECT_EQ(s.probe_url, c.probe_taken ? c.probe : "");
        // One problem is expected per refused address: the plain http row gives 1 + 0 = 1, the ftp
        // row 1 + 1 = 2.
        EXPECT_EQ(problems.size(), (c.config_taken ? 0u : 1u) + (c.probe_taken ? 0u : 1u));
        for (auto& p : problems) EXPECT_NE(p.find("network.json"), std::string::npos) << p;
    }
}

TEST_F(NetServicesTest, AMissingOrBrokenSettingsFileLeavesTheGameOffline) {
    std::vector<std::string> problems;
    NetworkSettings none = read(problems);
    EXPECT_TRUE(none.remote_config_url.empty() && none.probe_url.empty());
    // A missing file is a normal way to run offline and is not reported, unlike the broken texts
    // below, which must each leave a problem.
    EXPECT_TRUE(problems.empty());
    for (const char* text : {"{\"remoteConfigUrl\": ", "[]", "{\"remoteConfigUrl\": 5, \"probeUrl\": true}"}) {
        settings(text);
        problems.clear();
        NetworkSettings s = read(problems);
        EXPECT_TRUE(s.remote_config_url.empty() && s.probe_url.empty()) << text;
        EXPECT_FALSE(problems.empty()) << text;
    }
}

TEST_F(NetServicesTest, TheWorldOfARunningGameHasTheThreeServicesAndFetchesOnItsFrames) {
    test::LoopbackServer server;
    server.routes().Get("/doc", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"updateCounter": 6})", "application/json");
    });
    ASSERT_TRUE(server.start());
    settings(R"({"remoteConfigUrl": ")" + server.url("/doc") + R"(", "probeUrl": ")" + server.url("/") + R"("})");
    NetServices net({dir_, dir_ / "data", true, nullptr});
    ScriptRegistry registry;
    World world(registry);
    net.attach(world);
    ASSERT_NE(HttpClient::of(world), nullptr);
    ASSERT_NE(NetworkProbe::of(world), nullptr);
    ASSERT_NE(RemoteConfig::of(world), nullptr);
    // Zero is the packaged default. Reading 6 here would mean the fetch was applied before a frame
    // ran, and -1 that the defaults were not loaded.
    EXPECT_EQ(remote_int(world, "updateCounter", -1), 0);
    ASSERT_TRUE(test::wait_for([&] {
        // The wait has to step the world itself, because the fetched value comes in on its frames.
        world.step(1.0 / 60);
        return remote_int(world, "updateCounter", -1) == 6;
    }));
    // The test does not create the data folder, so this also shows that storing the document makes
    // it.
    EXPECT_TRUE(fs::exists(dir_ / "data" / "remote_config.json"));
}

TEST_F(NetServicesTest, OfflineTheWorldHasOnlyTheRemoteValues) {
    settings(R"({"remoteConfigUrl": "https://config.invalid/doc.json", "probeUrl": "https://probe.invalid/"})");
    // The settings name two acceptable addresses, so it is the false here, true in the test above,
    // that keeps the client and the probe out of the world.
    NetServices net({dir_, dir_ / "data", false, nullptr});
    ScriptRegistry registry;
    World world(registry);
    net.attach(world);
    EXPECT_EQ(HttpClient::of(world), nullptr);
    EXPECT_EQ(NetworkProbe::of(world), nullptr);
    EXPECT_FALSE(network_available(world));
    EXPECT_FALSE(remote_bool(world, "showAds", true));  // the packaged default, not the fallback
    EXPECT_FALSE(net.remote_config().fetching());
}

}  // namespace
}  // namespace gb

// The remote values service: packaged defaults, a fetched document over
// them, and the last good document kept in the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/net/curl_http_client.h"
#include "platform/net/remote_config_service.h"
#include "tests/net/net_test_support.h"
#include "tests/support/loopback_server.h"

namespace gb {
namespace {

namespace fs = std::filesystem;
using test::LoopbackServer;
using test::wait_for;

// Drives the remote values service with a loopback server whose answer the tests set, and a stored
// document in a temporary folder. A test calls answer, builds a service from options and runs
// fetch, which starts the request and polls until it is over; then the values are read back. A
// service built from options("") has no address, so it shows what the stored file and the defaults
// give by themselves.
const fs::path kDefaults = fs::path(GB_SOURCE_DIR) / "assets/config/remote_defaults.json";

std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/gb_remote_config_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // The handler runs on the server's thread and reads status_ and body_ at each request, so
        // calling answer between two fetches changes what the second one gets.
        server_.routes().Get("/config", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            res.status = status_;
            res.set_content(body_, "application/json");
        });
        server_.routes().Get("/drip", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/json", [this](size_t, httplib::DataSink& sink) {
                // One bracket a second for up to 60 seconds: data keeps arriving, but far too
                // slowly to wait for. Returning false breaks the response off instead of
                // completing it.
                for (int i = 0; i < 60; ++i)
                    if (!sink.write("{", 1) || !server_.pause(1.0)) return false;
                return false;
            });
        });
        ASSERT_TRUE(server_.start());
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    void answer(int status, std::string body) {
        std::lock_guard lock(mutex_);
        status_ = status;
        body_ = std::move(body);
    }
    // Returned by value, so a test can change one field, such as stored_file, before building its
    // service.
    RemoteConfigService::Options options(std::string path = "/config") {
        RemoteConfigService::Options o;
        o.defaults_file = kDefaults;
        o.stored_file = stored();
        // An empty path must stay an empty address and not become the server's root, since the
        // missing address is what keeps fetch from starting.
        o.url = path.empty() ? std::string() : server_.url(path);
        o.limits = {20.0, 1.0, 64 * 1024};
        o.log = [this](const std::string& line) { log_.push_back(line); };
        return o;
    }
    // Returns once the fetch is over, whether it went well or not; the caller tells which from
    // last_problem. A failed ASSERT leaves this helper but not the test that called it.
    void fetch(RemoteConfigService& config) {
        config.fetch(&client_);
        ASSERT_TRUE(config.fetching());
        ASSERT_TRUE(wait_for([&] { return config.poll(); }));
    }
    fs::path stored() const { return dir_ / "remote_config.json"; }

    fs::path dir_;
    // Guards status_ and body_, which the test's thread writes and the server's thread reads.
    std::mutex mutex_;
    int status_ = 200;
    std::string body_;
    std::vector<std::string> log_;
    // Members are destroyed in reverse order, so the mutex and the answer that the handlers use
    // outlive the server object.
    LoopbackServer server_;
    CurlHttpClient client_;
};

// The 3 and banner-1 differ from the packaged 0 and empty string, so they can come only from this
// document. showAds is false in both and cannot tell them apart.
const char* kGood = R"({"updateCounter": 3, "showAds": false, "admobBanner": "banner-1", "extra": 5})";

// Each fallback passed here differs from the expected value, so a key that was not found shows up
// as a failure.
void expect_good_values(const RemoteConfig& c) {
    EXPECT_EQ(c.GetInt("updateCounter", -1), 3);
    EXPECT_FALSE(c.GetBool("showAds", true));
    EXPECT_EQ(c.GetString("admobBanner", "?"), "banner-1");
    EXPECT_EQ(c.GetInt("extra", -1), 5);
    EXPECT_EQ(c.GetInt("show_banner", -1), 1);  // not in the document: the packaged value
}

TEST_F(RemoteConfigTest, OfflineTheGameReadsThePackagedDefaults) {
    RemoteConfigService config(options(""));
    config.fetch(&client_);
    EXPECT_FALSE(config.fetching());
    EXPECT_EQ(config.GetInt("updateCounter", -1), 0);
    EXPECT_FALSE(config.GetBool("showAds", true));  // off until the maker configures ads
    EXPECT_EQ(config.GetString("admobBanner", "?"), "");
    EXPECT_EQ(config.GetInt("no such key", 42), 42);
    // Having no address is an ordinary state, so nothing may be logged for it.
    EXPECT_TRUE(log_.empty()) << log_.front();
    EXPECT_FALSE(fs::exists(stored()));
}

TEST_F(RemoteConfigTest, ThePackagedDefaultsHoldNoAddresses) {
    RemoteDocument doc = read_remote_document(read_all(kDefaults), {}, {});
    ASSERT_TRUE(doc.ok) << doc.problem;
    EXPECT_TRUE(doc.ignored.empty());
    for (auto& [key, value] : doc.values)
        if (auto* s = std::get_if<std::string>(&value)) {
            EXPECT_EQ(*s, "") << key;
        }
    // These keys must be present even when empty: the packaged value also fixes the type that a
    // fetched value has to match.
    for (const char* key : {"updateCounter", "showAds", "admobBanner", "admobInterstial", "admobRewarded", "LovinID",
                            "menu_ads_sequence", "rewarded_ads_sequence", "privacypolicy"})
        EXPECT_EQ(doc.values.count(key), 1u) << key;
}

TEST_F(RemoteConfigTest, FetchedValuesOverTheDefaultsAreKeptForTheNextStart) {
    answer(200, kGood);
    {
        // The scope ends the first service before the second is built, so the second can know the
        // values only from the stored file.
        RemoteConfigService config(options());
        fetch(config);
        EXPECT_TRUE(config.last_problem().empty()) << config.last_problem();
        expect_good_values(config);
    }
    RemoteConfigService restarted(options(""));  // offline this time
    expect_good_values(restarted);
}

TEST_F(RemoteConfigTest, AFailedOrHostileFetchKeepsTheLastGoodDocument) {
    answer(200, kGood);
    {
        RemoteConfigService config(options());
        fetch(config);
    }
    // The file is compared byte by byte after each case, so a failed fetch may not leave it
    // shortened or reformatted, even if the values would still read the same.
    const std::string kept = read_all(stored());
    std::string deep = std::string(5000, '{');
    // The server error row sends a good body on purpose, so the status alone must make it a
    // problem. In the size row 100 * 1024 letters exceed the 64 * 1024 limit, while the 20000
    // letter string fits under it and is dropped as a single value.
    struct Case {
        const char* name;
        int status;
        std::string body;
        // The default lets the rows leave the path out; the drip row alone names another.
        const char* path = "/config";
    } cases[] = {
        {"server error", 500, kGood},
        {"not found", 404, ""},
        {"invalid JSON", 200, R"({"updateCounter": 4, "showAds": tr)"},
        {"not an object", 200, "[1, 2, 3]"},
        {"deep nesting", 200, deep},
        {"over the size cap", 200, R"({"admobBanner": ")" + std::string(100 * 1024, 'a') + R"("})"},
        {"wrong types", 200, R"({"updateCounter": "9", "showAds": 0, "admobBanner": 7, "extra": null})"},
        {"a huge string", 200,
         R"({"updateCounter": 3, "showAds": false, "admobBanner": ")" + std::string(20000, 'a') + R"(", "extra": 5})"},
        {"a drip", 200, "", "/drip"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answer(c.status, c.body);
        // A new service for each case starts from the stored file, so its good values come from
        // there and not from an earlier case's memory.
        RemoteConfigService config(options(c.path));
        fetch(config);
        EXPECT_FALSE(config.last_problem().empty());
        expect_good_values(config);
        EXPECT_EQ(read_all(stored()), kept);
    }
}

TEST_F(RemoteConfigTest, AValueOfTheWrongTypeKeepsOnlyThatKeyAsItWas) {
    answer(200, kGood);
    RemoteConfigService config(options());
    fetch(config);
    // Two kinds of absence meet here. showAds is present with the wrong type, so its last value
    // stands, while admobBanner is missing altogether and falls back to the packaged empty string.
    answer(200, R"({"updateCounter": 4, "showAds": "no"})");
    fetch(config);
    EXPECT_EQ(config.GetInt("updateCounter", -1), 4);
    EXPECT_FALSE(config.GetBool("showAds", true));            // "no" ignored: the last value
    EXPECT_EQ(config.GetString("admobBanner", "?"), "");       // gone from the document: the default
    EXPECT_NE(config.last_problem().find("showAds"), std::string::npos) << config.last_problem();
    RemoteConfigService restarted(options(""));
    EXPECT_EQ(restarted.GetInt("updateCounter", -1), 4);
    EXPECT_FALSE(restarted.GetBool("showAds", true));
}

TEST_F(RemoteConfigTest, ADamagedKeptDocumentFallsBackToTheDefaultsAndIsReplacedByTheNextGoodOne) {
    // The text is cut off after a readable updateCounter of 2, yet 0 is expected below: a damaged
    // document is dropped whole, not used as far as it goes.
    std::ofstream(stored()) << "{\"updateCounter\": 2, \"showAds\": fal";
    RemoteConfigService config(options());
    EXPECT_EQ(config.GetInt("updateCounter", -1), 0);
    ASSERT_FALSE(log_.empty());
    EXPECT_NE(log_.front().find(stored().string()), std::string::npos) << log_.front();
    answer(200, kGood);
    fetch(config);
    expect_good_values(config);
    // A second service without an address proves that the good document replaced the damaged file,
    // not just the values in memory.
    expect_good_values(RemoteConfigService(options("")));
}

TEST_F(RemoteConfigTest, AnUnwritableDataFolderKeepsTheNewValuesForThisRun) {
    // A file where the folder should be: nothing can be written under it (even as root).
    fs::path blocked = dir_ / "blocked";
    std::ofstream(blocked) << "x";
    auto o = options();
    o.stored_file = blocked / "remote_config.json";
    answer(200, kGood);
    RemoteConfigService config(o);
    fetch(config);
    expect_good_values(config);
    // The fetch itself succeeded, so the new values count for this run, but the failed write must
    // still be reported.
    EXPECT_NE(config.last_problem().find("cannot be written"), std::string::npos) << config.last_problem();
    EXPECT_EQ(read_all(blocked), "x");
}

TEST_F(RemoteConfigTest, BrokenDefaultsLeaveEveryReadToItsCaller) {
    fs::path broken = dir_ / "defaults.json";
    std::ofstream(broken) << "not json";
    auto o = options("");
    o.defaults_file = broken;
    RemoteConfigService config(o);
    // With unreadable defaults, no stored file and no address, no value is known for the key, so
    // the caller's own 7 comes back.
    EXPECT_EQ(config.GetInt("updateCounter", 7), 7);
    EXPECT_TRUE(config.GetBool("showAds", true));
    ASSERT_FALSE(log_.empty());
    EXPECT_NE(log_.front().find(broken.string()), std::string::npos);
}

}  // namespace
}  // namespace gb

#pragma once
// Scripted network for the promotion tests: an HTTP client answering per
// URL (anything unscripted is a 404), a probe with a chosen round trip, and
// a temp data folder with helpers to read back everything in it.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/game.h"
#include "platform/services/http.h"
#include "platform/services/network_probe.h"
#include "platform/services/remote_config.h"
#include "platform/video/ffmpeg_library.h"

namespace promo_test {

class ScriptedHttp : public gb::HttpClient {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string error;
        bool hang = false;  // never answers (a server that stalls for ever)
    };
    std::map<std::string, Answer> answers;
    std::vector<std::string> asked;

    void serve(const std::string& url, std::string body) { answers[url] = {200, std::move(body), ""}; }
    void fail(const std::string& url, int status = 500) { answers[url] = {status, "", "status " + std::to_string(status)}; }
    void hang(const std::string& url) { answers[url] = {0, "", "", true}; }
    int count_asked(const std::string& url) const;

    std::shared_ptr<gb::HttpRequest> get(std::string_view url, const gb::HttpLimits& limits) override;
};

class ScriptedProbe : public gb::NetworkProbe {
public:
    bool online = true;
    bool silent = false;  // online, but the host never answers a ping
    int rtt_ms = 20;
    int pings = 0;
    bool network_available() const override { return online; }
    std::shared_ptr<gb::Ping> start_ping() override;
};

// Every regular file under `root`, relative, with its bytes.
std::map<std::string, std::string> snapshot(const std::filesystem::path& root);
std::string read_file(const std::filesystem::path& p);
std::filesystem::path temp_dir(const std::string& tag);

// A headless game on a temp data folder with the scripted network and remote values attached.
struct PromoWorld {
    // `scripted_http` false: the test adds its own client (a real one).
    explicit PromoWorld(const std::string& tag, bool scripted_http = true);
    ~PromoWorld();
    std::filesystem::path root;  // the temp folder; the data folder is root/data
    std::filesystem::path data;
    ScriptedHttp http;
    ScriptedProbe probe;
    gb::MemoryRemoteConfig config;
    std::unique_ptr<gb::Game> game;

    std::filesystem::path clips() const { return data / "promotion" / "clips"; }
    // Runs one splash-role refresh to its end (at most `seconds` of game time).
    bool splash_refresh(double seconds = 30);
};

inline constexpr const char* kLink = "https://promo.test/descriptor.json";

// A descriptor text: version and (title, url, id) entries.
struct App {
    std::string title, url, id;
};
std::string descriptor(int version, const std::vector<App>& apps);

// While it lives, FFmpeg is loaded from `names`; afterwards from its real libraries again.
struct FfmpegFrom {
    explicit FfmpegFrom(const gb::FfmpegLibraryNames& names) { gb::reload_ffmpeg_from_for_tests(names); }
    ~FfmpegFrom() { gb::reload_ffmpeg_from_for_tests(gb::ffmpeg_library_names()); }
    FfmpegFrom(const FfmpegFrom&) = delete;
    FfmpegFrom& operator=(const FfmpegFrom&) = delete;
};

}  // namespace promo_test

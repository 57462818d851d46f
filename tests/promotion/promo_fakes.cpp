/*
 * Gives the promotion tests a network that does what they script, and a game world to run it in.
 * ScriptedHttp and ScriptedProbe hand back requests and pings whose outcome is fixed when they are
 * created, so a test sets the answers first and reads the recorded calls afterwards. PromoWorld
 * clears state that outlives a single game, starts a headless game on a temp folder and attaches
 * the fakes. From there splash_refresh drives one refresh, and snapshot shows what reached the
 * disk.
 */
#include "tests/promotion/promo_fakes.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "ads/promotion/GifCrossPromotionHandler_Vorn.h"
#include "ads/promotion/SelfCrossPromotionHandler.h"
#include "app/game_scripts.h"
#include "core/ParentalGate.h"
#include "platform/engine/registry.h"

namespace promo_test {

namespace fs = std::filesystem;

namespace {
// A request that stays unfinished for ever, for answers marked hang. Callers can only get past it
// by their own time limit. The strings are returned by reference, so an empty member has to back
// them.
class PendingRequest : public gb::HttpRequest {
public:
    bool done() const override { return false; }
    bool ok() const override { return false; }
    int status() const override { return 0; }
    const std::string& body() const override { return none_; }
    const std::string& error() const override { return none_; }
    double seconds() const override { return 0; }

private:
    std::string none_;
};
}  // namespace

int ScriptedHttp::count_asked(const std::string& url) const {
    int n = 0;
    for (auto& a : asked) n += a == url;
    return n;
}

std::shared_ptr<gb::HttpRequest> ScriptedHttp::get(std::string_view url, const gb::HttpLimits& limits) {
    // Recorded before the lookup, so a URL without an answer still counts as asked.
    asked.emplace_back(url);
    auto it = answers.find(std::string(url));
    if (it == answers.end()) return std::make_shared<gb::AnsweredRequest>(404, "", "status 404");
    const Answer& a = it->second;
    if (a.hang) return std::make_shared<PendingRequest>();
    // A body over the caller's cap is refused, as the real client does.
    if (a.body.size() > limits.max_bytes) return std::make_shared<gb::AnsweredRequest>(200, "", "body too large");
    return std::make_shared<gb::AnsweredRequest>(a.status, a.body, a.error);
}

namespace {
class FixedPing : public gb::Ping {
public:
    explicit FixedPing(int ms) : ms_(ms) {}
    bool done() const override { return true; }
    bool answered() const override { return true; }
    int round_trip_ms() const override { return ms_; }

private:
    int ms_;
};
}  // namespace

std::shared_ptr<gb::Ping> ScriptedProbe::start_ping() {
    ++pings;
    // The ping is counted above even when it goes unanswered.
    if (!online || silent) return std::make_shared<gb::UnansweredPing>();
    return std::make_shared<FixedPing>(rtt_ms);
}

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::map<std::string, std::string> snapshot(const fs::path& root) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    // A folder that was never created gives an empty map instead of an exception from the
    // iterator.
    if (!fs::exists(root, ec)) return out;
    for (auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) out[fs::relative(e.path(), root).generic_string()] = read_file(e.path());
    return out;
}

fs::path temp_dir(const std::string& tag) {
    static int counter = 0;
    auto dir = fs::temp_directory_path() /
               ("gb_promo_" + tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    // The process id and counter keep folders apart within a run and between parallel runs; a
    // reused process id could still meet an old folder, so it is emptied first.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

PromoWorld::PromoWorld(const std::string& tag, bool scripted_http) : root(temp_dir(tag)), data(root / "data") {
    // These are statics, so values left by an earlier test in the same process would otherwise
    // carry over into this one.
    GifCrossPromotionHandler_Vorn::reset_shared();
    SelfCrossPromotionHandler::_updatesChecked = false;
    ParentalGate::closed_until = 0;
    fs::create_directories(data);
    gb::Game::Options o;
    o.data_dir = data;
    o.register_scripts = register_game_scripts;
    game = std::make_unique<gb::Game>(o);
    if (scripted_http) game->world().add_system(http);
    game->world().add_system(probe);
    game->world().add_system(config);
    config.set("gifAdsDropboxLink", std::string(kLink));
}

PromoWorld::~PromoWorld() {
    // The game goes first, so that it is no longer running on the data folder when the folder is
    // deleted.
    game.reset();
    std::error_code ec;
    fs::remove_all(root, ec);
}

bool PromoWorld::splash_refresh(double seconds) {
    auto script = std::dynamic_pointer_cast<GifCrossPromotionHandler_Vorn>(
        game->registry().create("GifCrossPromotionHandler_Vorn"));
    script->SplashLoadCrossPromotion = true;
    game->world().create("CrossPromotion").add_component(script);
    // One frame runs before the wait, so the script can act before isLooding is first tested.
    game->frame();
    return game->run_until([] { return !GifCrossPromotionHandler_Vorn::isLooding; }, seconds);
}

std::string descriptor(int version, const std::vector<App>& apps) {
    nlohmann::json list = nlohmann::json::array();
    for (auto& a : apps) list.push_back({{"AppTitle", a.title}, {"IconUrl", a.url}, {"Id", a.id}});
    // Pairs of a string and a value become a JSON object; version 2 with no apps gives
    // {"AppsList-Android":[],"Version":2}.
    return nlohmann::json{{"Version", version}, {"AppsList-Android", list}}.dump();
}

}  // namespace promo_test

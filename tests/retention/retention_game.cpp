/*
 * Builds a headless game whose outside services only record, and drives its menu and parental gate
 * the way a finger would. The constructor clears the menu's static state, fills the config and
 * only then creates the game and adds the services to its world. Tests open the menu, tap a link,
 * and answer the gate; the answers read the challenge from the live gate and tap its keys one
 * frame at a time, so a gate must already be open.
 */
#include "tests/retention/retention_game.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/game_scripts.h"
#include "core/GameManager.h"
#include "core/PlayTimeKeeper.h"
#include "core/persistent_keys.h"
#include "menus/cakeMainMenu.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/store.h"
#include "tests/support/menu_statics.h"

namespace retention_test {

RetentionGame::RetentionGame(bool links, const std::filesystem::path& data_dir) {
    // Menu statics outlive a game within one test process, so without this a test could start with
    // the state left by the one before.
    gb::test::reset_menu_statics();
    if (links) {
        s.config.set("rates_us", std::string(kStoreUrl));
        s.config.set("moreGames", std::string(kMakerUrl));
        s.config.set("privacypolicy", std::string(kPrivacyUrl));
    }
    gb::Game::Options o;
    o.data_dir = data_dir;
    o.register_scripts = register_game_scripts;
    game_ = std::make_unique<gb::Game>(o);
    gb::World& w = game_->world();
    for (gb::System* sys : std::initializer_list<gb::System*>{&s.notifier, &s.analytics, &s.clock, &s.config,
                                                              &s.toasts, &s.reporter})
        w.add_system(*sys);
}

void RetentionGame::open_menu() {
    // Consent is kept under a different key from the acceptance of the privacy card, so the card
    // still shows after this.
    game_->store().set_int(keys::privacy, 1);
    ASSERT_TRUE(game_->load("MainMene")) << game_->world().scenes().last_error();
    game_->frames(3);
}

ParentalGate* RetentionGame::gate() {
    gb::GameObject* o = game_->find("parental_gate(Clone)");
    return o ? o->get<ParentalGate>() : nullptr;
}

void RetentionGame::answer(const std::array<int, ParentalGate::kDigits>& digits) {
    for (int d : digits) {
        ASSERT_TRUE(game_->tap("Key" + std::to_string(d))) << "key " << d;
        game_->frame();
    }
}

void RetentionGame::answer_right() {
    ParentalGate* g = gate();
    ASSERT_NE(g, nullptr) << "no gate is open";
    answer(g->challenge());
    game_->frames(2);
}

void RetentionGame::answer_wrong() {
    ParentalGate* g = gate();
    ASSERT_NE(g, nullptr) << "no gate is open";
    auto wrong = g->challenge();
    // Only the last digit changes, and 9 wraps to 0, so the answer is sure to be wrong yet still
    // made of keys that exist.
    wrong.back() = (wrong.back() + 1) % 10;
    answer(wrong);
    game_->frame();
}

std::filesystem::path temp_dir(std::string_view tag) {
    // The process id keeps parallel test programs apart, and the counter keeps apart calls within
    // one program that use the same tag.
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("gb_retention_" + std::string(tag) + "_" + std::to_string(::getpid()) + "_" +
                std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace retention_test

// The monkey's way-home check on the real scenes: it finds the way a child
// would tap, and it names what stands in the way when there is none.
#include "tests/reliability/way_home.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/game_scripts.h"
#include "core/home_Script.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/button.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/headless/game.h"

namespace {

gb::Game::Options options() {
    gb::Game::Options o;
    o.register_scripts = register_game_scripts;
    return o;
}

struct Case {
    const char* what;
    const char* scene;
    std::function<void(gb::Game&)> before;  // what the child left open
    bool found;
    const char* why;  // part of the reason, when there is no way
};

// The case's scene, settled, with what the child left open, asked for the way
// home by `find`; `check` then looks at the game where the search ended.
template <class Find, class Check>
void try_case(const Case& c, Find find, Check check) {
    SCOPED_TRACE(c.what);
    gb::Game g(options());
    ASSERT_TRUE(g.load(c.scene));
    g.frames(3);
    if (c.before) c.before(g);
    g.frame();
    const monkey::WayHome home = find(g);
    EXPECT_EQ(home.found, c.found) << home.why;
    if (!c.found) {
        EXPECT_NE(home.why.find(c.why), std::string::npos) << home.why;
    }
    check(g, home);
    mainMenuScript::Mode = 0;
}

TEST(WayHome, FoundWhereAChildWouldTapAndNamedWhereNot) {
    auto popup = [](gb::Game& g) { g.find("UnlockLayer")->find_child("UnlockPopUp")->set_active(true); };
    const Case cases[] = {
        // The ladder's home button calls the home script of another object.
        {"a home button whose click goes to a home script elsewhere", "levelSelecion", nullptr, true, ""},
        {"a pop-up over it, closed by its return button", "levelSelecion", popup, true, ""},
        {"a pop-up over it with no way to close it", "levelSelecion",
         [=](gb::Game& g) {
             popup(g);
             g.find("UnlockLayer/UnlockPopUp/ReturnButton")->set_active(false);
             g.find("UnlockLayer/UnlockPopUp/OkButton")->set_active(false);
         },
         false, "\"UnlockLayer/UnlockPopUp/Blocker\", which covers \"Canvas/HomeButton\""},
        {"no home button at all", "levelSelecion",
         [](gb::Game& g) { g.find("Canvas/HomeButton")->set_active(false); }, false,
         "no home or close button is shown"},
        {"a switched-off home button", "levelSelecion",
         [](gb::Game& g) { g.find("Canvas/HomeButton")->get<gb::Button>()->interactable = false; }, false,
         "is disabled"},
        {"an open question, answered no", "parents_corner",
         [](gb::Game& g) { g.find("CornerCanvas")->find_child("ConfirmPanel")->set_active(true); }, true, ""},
        {"a screen that goes on by itself", "SplashScene", nullptr, true, ""},
        {"the rest screen, which only the gate leaves", "rest_screen", nullptr, true, ""},
        {"a chain scene", "4-cupcake_Filling", nullptr, true, ""},
    };
    for (const auto& c : cases)
        try_case(c, [](gb::Game& g) { return monkey::find_way_home(g); }, [&](gb::Game& g, const monkey::WayHome& home) {
            if (c.found)
                EXPECT_TRUE(g.world().scenes().current() == "MainMene" || g.world().scenes().current() == "rest_screen");
            else
                EXPECT_EQ(home.where, c.scene);
        });
}

}  // namespace

namespace {

TEST(WayHome, ByTheBackKeyAlone) {
    const Case cases[] = {
        {"the ladder's home button answers the key", "levelSelecion", nullptr, true, ""},
        {"an open question takes the key first, then home does", "parents_corner",
         [](gb::Game& g) { g.find("CornerCanvas")->find_child("ConfirmPanel")->set_active(true); }, true, ""},
        {"the ladder's home script answers even with its button hidden", "levelSelecion",
         [](gb::Game& g) { g.find("Canvas/HomeButton")->set_active(false); }, true, ""},
        {"no home script to answer it", "levelSelecion",
         [](gb::Game& g) {
             g.find("Canvas/HomeButton")->set_active(false);
             g.find("LevelDirector")->get<home_Script>()->set_enabled(false);
         },
         false, "still not home after 8 presses of the back key"},
        {"a chain scene", "5-cookies_backing", nullptr, true, ""},
    };
    for (const auto& c : cases) try_case(c, [](gb::Game& g) { return monkey::find_way_home_by_back(g); }, [](gb::Game&, const monkey::WayHome&) {});
}

}  // namespace

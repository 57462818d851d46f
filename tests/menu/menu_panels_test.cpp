// The main menu's panels: consent, the back key, the exit and rate panels,
// the star rating and the outside links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/MainMenuButtons_Vorn.h"
#include "menus/Rate_us_with_stars.h"
#include "menus/cakeMainMenu.h"
#include "platform/engine/button.h"
#include "platform/engine/visuals.h"
#include "platform/services/links.h"
#include "platform/services/remote_config.h"
#include "tests/menu/menu_game.h"

namespace {

using menu_test::MenuGame;
using menu_test::open_menu;

// Looks the script up afresh on each call, so a test that loads the scene again does not go on
// with a reference from the earlier load. The result is dereferenced unchecked, so the menu scene
// must be loaded first.
MainMenuButtons_Vorn& buttons(MenuGame& g) {
    return *g->script<MainMenuButtons_Vorn>("Menu");
}

TEST(MenuPanels, ConsentPanelShowsUntilAccepted) {
    MenuGame g;
    ASSERT_TRUE(g->load("MainMene"));
    g->frame();
    ASSERT_TRUE(g.shown("GDPRPanel"));
    EXPECT_TRUE(buttons(g).ispanel);
    ASSERT_TRUE(g->tap("OkButton"));
    EXPECT_FALSE(g.shown("GDPRPanel"));
    EXPECT_EQ(g->store().get_int("privacy"), 1);
    g->back();  // nothing is open now: the first back key already opens the rate panel
    EXPECT_TRUE(g.shown("RatePanel"));

    // The second load runs in the same game and so on the same store, where "privacy" is now 1.
    // That stored value has to keep the panel closed and ispanel false from the start.
    ASSERT_TRUE(g->load("MainMene"));
    g->frame();
    EXPECT_FALSE(g.shown("GDPRPanel"));
    EXPECT_FALSE(buttons(g).ispanel);
}

TEST(MenuPanels, BackKeyWithTheConsentPanelOpenOnlyClosesPanels) {
    MenuGame g;
    ASSERT_TRUE(g->load("MainMene"));
    g->frame();
    ASSERT_TRUE(g.shown("GDPRPanel"));
    // One press would not be enough. If the first press wrongly cleared ispanel while the panel
    // stayed up, the damage would show only on the second, when the rate or exit panel opened on
    // top.
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        g->back();
        // Nothing is stacked on the consent panel, however often the key comes.
        EXPECT_FALSE(g.shown("RatePanel"));
        EXPECT_FALSE(g.shown("ExitPanel"));
        EXPECT_TRUE(buttons(g).ispanel);
        EXPECT_TRUE(g.shown("GDPRPanel"));  // consent is given only by its own button
    }
    // Once consent is given the same key does open the rate panel, which shows that the presses
    // above were held back by the consent panel and not lost altogether.
    ASSERT_TRUE(g->tap("OkButton"));
    g->back();
    EXPECT_TRUE(g.shown("RatePanel"));
}

// Nobody used to write "rateus", so the exit panel never came.
TEST(MenuPanels, AnsweredOrClosedRatePanelLetsTheBackKeyOfferTheExit) {
    // One way of finishing with the rate panel. Star names count from 0, so "Star4" is the fifth
    // star and "Star1" the second, a low rating that brings up the comment box and its post
    // button.
    struct Case {
        const char* name;
        const char* tap;  // the answer, or nothing before the close
        bool close_by_back;
    };
    const Case cases[] = {{"closed by the back key", nullptr, true},
                          {"closed by its cross", "CloseButton", false},
                          {"rated five stars", "Star4", true},
                          {"rated and posted", "Star1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MenuGame g;
        open_menu(g);
        g->back();
        ASSERT_TRUE(g.shown("RatePanel"));
        // Opening the panel must not count as an answer: the flag is still 0 here and turns 1 once
        // the panel has been closed or posted.
        EXPECT_EQ(g->store().get_int("rateus"), 0);
        if (c.tap) {
            ASSERT_TRUE(g->tap(c.tap));
        }
        // The name is wrapped in a std::string so that the text is compared and not two pointers.
        // Posting closes the panel by itself, which is why this row does not send the back key as
        // well.
        if (std::string(c.name) == "rated and posted") {
            ASSERT_TRUE(g->tap("PostButton"));
        }
        // For the five-star row the panel must still be open at this point. Had the star closed
        // it, this press would open the exit panel and the next one would close it again, failing
        // the check below.
        if (c.close_by_back) g->back();
        EXPECT_FALSE(g.shown("RatePanel"));
        EXPECT_EQ(g->store().get_int("rateus"), 1);
        g->back();  // the next back key offers the way out
        EXPECT_TRUE(g.shown("ExitPanel"));
        EXPECT_FALSE(g.shown("RatePanel"));
        ASSERT_TRUE(g->tap("YesButton"));
        EXPECT_TRUE(g->host().quit_requested);
    }
}

TEST(MenuPanels, BackKeyOpensTheRateOrExitPanelAndClosesItAgain) {
    // A stored "rateus" value and the panel the back key must open for it. The row with 7 shows
    // that the exit panel does not depend on the value being exactly 1.
    struct Case {
        int rateus;
        const char* opens;
    };
    const Case cases[] = {{0, "RatePanel"}, {1, "ExitPanel"}, {7, "ExitPanel"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rateus);
        MenuGame g;
        // Stored before the menu opens, so the value is in place however early the menu reads it.
        g->store().set_int("rateus", c.rateus);
        open_menu(g);
        g->back();
        EXPECT_TRUE(g.shown(c.opens));
        // Each visible panel adds 1, so the sum is 0 if neither opened and 2 if both did. Only the
        // sum 1 proves that the second panel stayed away.
        EXPECT_EQ(g.shown("RatePanel") + g.shown("ExitPanel"), 1);
        EXPECT_TRUE(buttons(g).ispanel);
        g->back();
        EXPECT_FALSE(g.shown(c.opens));
        EXPECT_FALSE(buttons(g).ispanel);
    }
}

TEST(MenuPanels, FailuresInThePanelsGoToTheErrorReporter) {
    MenuGame g;
    open_menu(g);
    auto& b = buttons(g);
    // Emptying the handle makes the ClosePanel call below fail when it reaches the panel. The same
    // is done to GDPRPanel for CloseGDPRPanel, so two calls give the two reports expected.
    b.RateUs.reset();
    b.ClosePanel();
    b.GDPRPanel.reset();
    // Set back to 0 so that the 1 read at the end can come only from CloseGDPRPanel, which has to
    // store the consent before it touches the emptied handle.
    g->store().set_int("privacy", 0);
    b.CloseGDPRPanel();
    ASSERT_EQ(g.reporter.reports.size(), 2u);
    for (const auto& r : g.reporter.reports) {
        EXPECT_EQ(r.message, "call through an empty handle");
        EXPECT_EQ(r.note, "function not set");
    }
    EXPECT_EQ(g->store().get_int("privacy"), 1);  // stored before the failure
    EXPECT_EQ(g->world().script_errors(), 0);
}

TEST(MenuPanels, StarRatingAsksForACommentBelowFourStars) {
    // Star numbers start at 0, so 3 is the fourth star and the lowest rating that asks for no
    // comment, while 2 is the third star and the highest that does.
    struct Case {
        int star;  // the star tapped, from 0
        bool comment;
    };
    const Case cases[] = {{3, false}, {4, false}, {0, true}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.star);
        MenuGame g;
        open_menu(g);
        g->back();  // "rateus" 0: the rate panel
        g->frame();
        ASSERT_TRUE(g.shown("RatePanel"));
        // Both start hidden, so finding them visible after the tap proves that the low rating
        // brought them up.
        EXPECT_FALSE(g.shown("PostButton"));
        EXPECT_FALSE(g.shown("CommentBox"));
        ASSERT_TRUE(g->tap("Star" + std::to_string(c.star)));
        auto& rating = *g->script<Rate_us_with_stars>("RatePanel");
        // Stars up to and including the tapped one are lit. For star 2 that means 0, 1 and 2 on, 3
        // and 4 off.
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(rating.Drak_Stars[k]->get<gb::UiImage>()->enabled(), k <= c.star) << "star " << k;
        EXPECT_EQ(g.shown("CommentBox"), c.comment);
        EXPECT_EQ(g.shown("PostButton"), c.comment);
        if (c.comment) {
            ASSERT_TRUE(g->tap("PostButton"));
            EXPECT_FALSE(g.shown("RatePanel"));
        }
    }
}

TEST(MenuPanels, RatingAgainLightsOnlyTheNewStars) {
    MenuGame g;
    open_menu(g);
    g->back();
    g->frame();
    auto& rating = *g->script<Rate_us_with_stars>("RatePanel");
    // The first call lights all five stars. The second has to switch 2, 3 and 4 off again; code
    // that merely lit stars 0 and 1 would leave the whole row on.
    rating.Rate_us_star_cont_fun(4);
    rating.Rate_us_star_cont_fun(1);
    std::vector<bool> lit;
    for (auto& star : rating.Drak_Stars) lit.push_back(star->get<gb::UiImage>()->enabled());
    EXPECT_EQ(lit, (std::vector<bool>{true, true, false, false, false}));
}

TEST(MenuPanels, LinksOpenOnlyBehindTheParentalGate) {
    struct Case {
        const char* method;
        gb::Link link;
    };
    const Case cases[] = {
        {"Rate_us", gb::Link::StorePage},
        {"Rate_us_panle", gb::Link::StorePage},
        {"More_games", gb::Link::MakerPage},
        {"pricacy_panale", gb::Link::PrivacyPage},
        {"MoreGames", gb::Link::MakerPage},
        {"RateUsLink", gb::Link::StorePage},
        {"PrivacyPolicyLink", gb::Link::PrivacyPage},
    };
    gb::MemoryRemoteConfig config;  // outlives the game, which reads it until it is gone
    MenuGame g;
    // The links have to be configured, since without them the menu does not open the gate at all
    // and the test could not tell a closed gate from a missing one.
    config.set("rates_us", std::string("https://store.test/glimmerbake"));
    config.set("moreGames", std::string("https://store.test/maker"));
    config.set("privacypolicy", std::string("https://pages.test/privacy"));
    g->world().add_system(config);
    open_menu(g);
    gb::GameObject* menu = g->find("Menu");
    for (const auto& c : cases) {
        // The return value counts the scripts that took the message. Asking for 1 catches a
        // renamed method, which would otherwise go unnoticed, as well as one handled twice.
        EXPECT_EQ(g->world().send_message(*menu, c.method), 1) << c.method;
        g->frame();
        gb::GameObject* gate = g->find("parental_gate(Clone)");
        ASSERT_NE(gate, nullptr) << c.method << " opens the gate";
        EXPECT_TRUE(g->host().opened_urls.empty()) << c.method << " opened a link before the gate";
        // The gate is closed and not solved, so no address may have been opened by the end of the
        // loop. The frames after it let the clone go, or the next round could find this gate
        // instead of its own.
        ASSERT_TRUE(g->tap("parental_gate(Clone)/Panel/CloseButton"));
        g->frames(2);
    }
    EXPECT_TRUE(g->host().opened_urls.empty());
}

TEST(MenuPanels, LinkButtonsAreHiddenWhileNoLinkIsConfigured) {
    MenuGame g;
    open_menu(g);
    g->run_for(3.0);  // the button row has landed
    for (const char* name : {"RUBtn", "AFBtn"}) {
        gb::GameObject* b = g->find(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_FALSE(b->get<gb::Sprite>()->enabled()) << name;
        EXPECT_FALSE(b->get<gb::Button>()->enabled()) << name;
    }
    // The third shadow belongs to the rate button and goes with it. The first, under the play
    // button, is the counterpart that shows the row itself did appear.
    EXPECT_FALSE(g->find("Button-Shadow3")->get<gb::Sprite>()->enabled());
    EXPECT_TRUE(g->find("Button-Shadow1")->get<gb::Sprite>()->enabled());
    // A press where the star was reaches nothing that leaves the app.
    g->world().send_message(*g->find("Menu"), "Rate_us");
    // A gate would need a frame to come up, so looking for it right after the message would prove
    // nothing.
    g->frame();
    EXPECT_EQ(g->find("parental_gate(Clone)"), nullptr);
    EXPECT_TRUE(g->host().opened_urls.empty());
}

TEST(MenuPanels, ExitPanelLeavesTheAppOnlyOnYes) {
    MenuGame g;
    // With the rating already answered, the back key goes straight to the exit panel. The test
    // needs that twice, because No closes the panel and has to leave it ready to open again.
    g->store().set_int("rateus", 1);
    open_menu(g);
    g->back();
    ASSERT_TRUE(g->tap("NoButton"));
    EXPECT_FALSE(g.shown("ExitPanel"));
    EXPECT_FALSE(g->host().quit_requested);
    g->back();
    ASSERT_TRUE(g->tap("YesButton"));
    EXPECT_TRUE(g->host().quit_requested);
}

}  // namespace

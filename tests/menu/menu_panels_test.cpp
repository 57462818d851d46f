// The main menu's panels: consent, the back key, the exit and rate panels,
// the star rating and the outside links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/MainMenuButtons_Vorn.h"
#include "menus/Rate_us_with_stars.h"
#include "menus/cakeMainMenu.h"
#include "platform/engine/visuals.h"
#include "platform/services/links.h"
#include "tests/menu/menu_game.h"

namespace {

using menu_test::MenuGame;
using menu_test::open_menu;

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
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        g->back();
        // Nothing is stacked on the consent panel, however often the key comes.
        EXPECT_FALSE(g.shown("RatePanel"));
        EXPECT_FALSE(g.shown("ExitPanel"));
        EXPECT_TRUE(buttons(g).ispanel);
        EXPECT_TRUE(g.shown("GDPRPanel"));  // consent is given only by its own button
    }
    ASSERT_TRUE(g->tap("OkButton"));
    g->back();
    EXPECT_TRUE(g.shown("RatePanel"));
}

// Nobody used to write "rateus", so the exit panel never came.
TEST(MenuPanels, AnsweredOrClosedRatePanelLetsTheBackKeyOfferTheExit) {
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
        EXPECT_EQ(g->store().get_int("rateus"), 0);
        if (c.tap) {
            ASSERT_TRUE(g->tap(c.tap));
        }
        if (std::string(c.name) == "rated and posted") {
            ASSERT_TRUE(g->tap("PostButton"));
        }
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
    struct Case {
        int rateus;
        const char* opens;
    };
    const Case cases[] = {{0, "RatePanel"}, {1, "ExitPanel"}, {7, "ExitPanel"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rateus);
        MenuGame g;
        g->store().set_int("rateus", c.rateus);
        open_menu(g);
        g->back();
        EXPECT_TRUE(g.shown(c.opens));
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
    b.RateUs.reset();
    b.ClosePanel();
    b.GDPRPanel.reset();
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
        EXPECT_FALSE(g.shown("PostButton"));
        EXPECT_FALSE(g.shown("CommentBox"));
        ASSERT_TRUE(g->tap("Star" + std::to_string(c.star)));
        auto& rating = *g->script<Rate_us_with_stars>("RatePanel");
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
    rating.Rate_us_star_cont_fun(4);
    rating.Rate_us_star_cont_fun(1);
    std::vector<bool> lit;
    for (auto& star : rating.Drak_Stars) lit.push_back(star->get<gb::UiImage>()->enabled());
    EXPECT_EQ(lit, (std::vector<bool>{true, true, false, false, false}));
}

TEST(MenuPanels, LinksOpenTheConfiguredAddresses) {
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
    MenuGame g;
    open_menu(g);
    gb::GameObject* menu = g->find("Menu");
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        EXPECT_EQ(g->world().send_message(*menu, c.method), 1) << c.method;
        expected.push_back(gb::link_address(c.link));
    }
    EXPECT_EQ(g->host().opened_urls, expected);
    for (const auto& url : expected) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
}

TEST(MenuPanels, ExitPanelLeavesTheAppOnlyOnYes) {
    MenuGame g;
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

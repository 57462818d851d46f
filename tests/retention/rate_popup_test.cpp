// The rate-us pop-up of the main menu: every third start of the menu until
// rated, the store page behind the gate, and "AppRate" only once it opened.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ads/retention/PopupHandler_Vorn.h"
#include "core/persistent_keys.h"
#include "platform/engine/host.h"
#include "platform/engine/store.h"
#include "tests/retention/retention_game.h"

using namespace retention_test;

namespace {

bool popup_shown(RetentionGame& g) {
    return g->find("Panels/RateUsPopUp") != nullptr;
}

// Starts the menu once more; true when the pop-up came up.
bool start_menu(RetentionGame& g) {
    g.open_menu();
    return popup_shown(g);
}

}  // namespace

TEST(RatePopup, ComesOnEveryThirdStartAndNeverOnceRated) {
    RetentionGame g;
    EXPECT_FALSE(g->store().has_key(keys::ratePopupCount));  // absent reads 1
    // An absent counter reads 1 and each start leaves it one higher, so start n sees n. Start 3
    // sees 3, shows the pop-up and leaves 4, which is index 2 plus 2 in the check below.
    const bool expected[] = {false, false, true, false, false, true, false};
    for (size_t start = 0; start < std::size(expected); ++start) {
        EXPECT_EQ(start_menu(g), expected[start]) << "start " << start + 1;
        EXPECT_EQ(g->store().get_int(keys::ratePopupCount), static_cast<int>(start) + 2);
        EXPECT_EQ(g->script<PopupHandler_Vorn>("Retention")->showingRatePopup, expected[start]);
    }
    // The 9th start offers it again; rating there ends it for good.
    start_menu(g);
    // Seven starts in the loop and one above make this the ninth, which again divides by three.
    ASSERT_TRUE(start_menu(g));
    ASSERT_TRUE(g->tap("Panels/RateUsPopUp/RateButton"));
    g->frame();
    g.answer_right();
    EXPECT_EQ(g->store().get_int(keys::AppRate), 1);
    EXPECT_EQ(g.opened(), std::vector<std::string>{kStoreUrl});
    EXPECT_FALSE(popup_shown(g));
    // The range takes in starts 12 and 15, which would both have offered the pop-up had it not
    // been rated.
    for (int start = 10; start <= 16; ++start)
        EXPECT_FALSE(start_menu(g)) << "start " << start << " after rating";
}

TEST(RatePopup, TheCloseButtonAndTheBackKeyCloseIt) {
    // A new game for each way of closing, so the second starts with nothing stored by the first.
    for (bool by_back : {false, true}) {
        RetentionGame g;
        // Presetting the counter to 3 makes the very next start one that offers the pop-up.
        g->store().set_int(keys::ratePopupCount, 3);
        ASSERT_TRUE(start_menu(g));
        if (by_back)
            g->back();
        else
            ASSERT_TRUE(g->tap("Panels/RateUsPopUp/RateCloseButton"));
        g->frames(2);
        EXPECT_FALSE(popup_shown(g)) << (by_back ? "back key" : "close button");
        // Only the pop-up went: no rating, no other panel over the menu.
        EXPECT_FALSE(g->store().has_key(keys::AppRate));
        // On a bare menu the back key brings up a panel of its own. Finding neither panel shows
        // that the key was used up by closing the pop-up.
        EXPECT_FALSE(g->find("Panels/ExitPanel"));
        EXPECT_FALSE(g->find("Panels/RatePanel"));
        EXPECT_TRUE(g.opened().empty());
    }
}

TEST(RatePopup, TheBackKeyOverTheGateClosesOnlyTheGate) {
    RetentionGame g;
    g->store().set_int(keys::ratePopupCount, 3);
    ASSERT_TRUE(start_menu(g));
    ASSERT_TRUE(g->tap("Panels/RateUsPopUp/RateButton"));
    g->frame();
    ASSERT_NE(g.gate(), nullptr);
    // The gate lies over the pop-up, so the first key press must take the gate and leave the
    // pop-up; the second press then takes the pop-up.
    g->back();
    g->frames(2);
    EXPECT_EQ(g.gate(), nullptr);
    EXPECT_TRUE(popup_shown(g));
    g->back();
    g->frames(2);
    EXPECT_FALSE(popup_shown(g));
    EXPECT_FALSE(g->find("Panels/RatePanel")) << "one key, one panel";
}

TEST(RatePopup, AGateNotPassedRatesNothing) {
    RetentionGame g;
    g->store().set_int(keys::ratePopupCount, 3);
    ASSERT_TRUE(start_menu(g));
    ASSERT_TRUE(g->tap("Panels/RateUsPopUp/RateButton"));
    g->frame();
    // Every wrong answer first asserts that a gate is open, so the loop also proves that the gate
    // stays up until the last allowed try.
    for (int miss = 0; miss < ParentalGate::kTries; ++miss) g.answer_wrong();
    EXPECT_EQ(g.gate(), nullptr);
    EXPECT_TRUE(g.opened().empty());
    EXPECT_FALSE(g->store().has_key(keys::AppRate));
    EXPECT_TRUE(popup_shown(g)) << "the pop-up is still there to close";
}

TEST(RatePopup, NotOfferedWithoutAStorePageButStillCounted) {
    // Without links the config holds no store page. Starts 3 and 6 would otherwise offer the
    // pop-up, and six starts still carry the counter from 1 to 7.
    RetentionGame g(/*links=*/false);
    for (int start = 1; start <= 6; ++start) EXPECT_FALSE(start_menu(g)) << start;
    EXPECT_EQ(g->store().get_int(keys::ratePopupCount), 7);
}

namespace {
// Throws where the recording host would note the address, as a desktop without a browser might.
class FailingHost : public gb::RecordingHost {
public:
    void open_url(const std::string&) override { throw std::runtime_error("no browser"); }
};
}  // namespace

TEST(RatePopup, AStorePageThatFailsToOpenIsReportedAndNotRemembered) {
    FailingHost host;  // outlives the game that points at it
    RetentionGame g;
    g->world().set_host(&host);
    g->store().set_int(keys::ratePopupCount, 3);
    ASSERT_TRUE(start_menu(g));
    ASSERT_TRUE(g->tap("Panels/RateUsPopUp/RateButton"));
    g->frame();
    g.answer_right();
    // The rating is stored only after the page has opened. The exception comes before that, so the
    // key stays absent and the pop-up is not silenced for good.
    EXPECT_FALSE(g->store().has_key(keys::AppRate));
    // An ASSERT, because the two checks below index the first report.
    ASSERT_EQ(g.s.reporter.reports.size(), 1u);
    EXPECT_EQ(g.s.reporter.reports[0].message, "no browser");
    EXPECT_EQ(g.s.reporter.reports[0].note, "function not set");
}

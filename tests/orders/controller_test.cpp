/*
 * Plays the order scene and checks the controller that holds the current order: that it matches
 * the card whichever of them starts first, that the first one stays the only one when the scene
 * loads again, and that its hint panel and reminder note behave. The tests load the scene and run
 * a frame so the scripts start, then reach the controller through its static inst and the card by
 * its path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "orders/OrderControler.h"
#include "platform/engine/visuals.h"
#include "tests/orders/order_expect.h"
#include "tests/orders/orders_game.h"

namespace {

using namespace orders_test;
namespace fs = std::filesystem;

// The controller is held in a static, which would carry over from one test's game into the next,
// so the statics are reset on both sides of each test.
class OrderController : public ::testing::Test {
protected:
    void SetUp() override { reset_statics(); }
    void TearDown() override { reset_statics(); }
};

int roots_named(gb::World& w, const std::string& name) {
    int n = 0;
    // A destroyed object can still be listed among the roots, so it is left out. Each match adds
    // 1, as the condition is a bool.
    for (const auto& r : w.roots()) n += !r->destroyed() && r->name() == name;
    return n;
}

TEST_F(OrderController, TakesTheCardsOrderWhicheverStartsFirst) {
    // The real scene, and the same scene with the controller ahead of the card.
    TempDir dir;
    nlohmann::json scene;
    std::ifstream(kSource / "scenes/orderScene.json") >> scene;
    auto& objects = scene["objects"];
    auto controller_at = std::find_if(objects.begin(), objects.end(),
                                      [](const nlohmann::json& o) { return o["name"] == "OrderControler"; });
    ASSERT_NE(controller_at, objects.end());
    // The copy must be taken before the erase, which invalidates controller_at.
    nlohmann::json controller = *controller_at;
    objects.erase(controller_at);
    objects.insert(objects.begin(), controller);
    std::ofstream(dir.path() / "orderScene.json") << scene.dump();
    // The temporary folder takes the place of the whole scenes folder, so the templates have to
    // come along with the changed scene.
    fs::copy(kSource / "scenes/templates", dir.path() / "templates", fs::copy_options::recursive);

    // The empty path selects the scenes as they are, the other one the reordered copy. The seed is
    // the same for both, so the order of the objects is what differs.
    for (const fs::path& scenes : {fs::path(), dir.path()}) {
        SCOPED_TRACE(scenes.empty() ? "card first" : "controller first");
        gb::Game g(options(scenes, 5));
        ASSERT_TRUE(g.load("orderScene")) << g.world().scenes().last_error();
        g.frame();
        const Card* card = g.script<Card>("Canvas/OrderCard");
        OrderControler* c = OrderControler::inst.get();
        ASSERT_NE(card, nullptr);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->sprinkle_point);
        EXPECT_EQ(c->Points, 0);
        expect_record_shows_card(c->order(), *card);
        EXPECT_EQ(g.world().script_errors(), 0) << g.world().last_script_error();
    }
}

TEST_F(OrderController, ASecondControllerRemovesItself) {
    gb::Game g(options());
    ASSERT_TRUE(g.load("orderScene"));
    g.frame();
    OrderControler* first = OrderControler::inst.get();
    ASSERT_NE(first, nullptr);
    // A new controller starts with 0 points, so 4 marks this one: finding it later shows that the
    // controller was neither replaced nor started over.
    first->Points = 4;

    // The kept controller is still live when the order scene comes again.
    ASSERT_TRUE(g.load("orderScene"));
    g.frame();
    EXPECT_EQ(OrderControler::inst.get(), first);
    EXPECT_EQ(roots_named(g.world(), "OrderControler"), 1);
    EXPECT_FALSE(first->game_object().destroyed());
    EXPECT_EQ(first->Points, 4);
    // It serves the order the new card shows.
    const Card* card = g.script<Card>("Canvas/OrderCard");
    ASSERT_NE(card, nullptr);
    // The points are kept but the order is not: the record must now match the card of the second
    // load.
    expect_record_shows_card(first->order(), *card);
    EXPECT_EQ(g.world().script_errors(), 0) << g.world().last_script_error();
}

TEST_F(OrderController, TappingItOpensTheHintPanelAndItsCloseButtonShutsIt) {
    gb::Game g(options());
    ASSERT_TRUE(g.load("orderScene"));
    g.frame();
    OrderControler* c = OrderControler::inst.get();
    ASSERT_NE(c, nullptr);
    gb::GameObject* hint = c->order_hint.get();
    ASSERT_NE(hint, nullptr);
    // A closed panel is one at scale 0, so these tests read its state from the scale and not from
    // an active flag.
    EXPECT_EQ(hint->scale().x, 0);

    ASSERT_TRUE(g.tap("OrderControler"));
    // After 0.5 s the panel must be part way open, and after 0.5 + 0.6 = 1.1 s at its full scale.
    g.run_for(0.5);
    EXPECT_GT(hint->scale().x, 0);
    EXPECT_LT(hint->scale().x, OrderControler::kHintShownScale);
    g.run_for(0.6);
    EXPECT_FLOAT_EQ(hint->scale().x, OrderControler::kHintShownScale);
    EXPECT_FLOAT_EQ(hint->scale().y, OrderControler::kHintShownScale);

    // Another tap on the note leaves it open; the close button shuts it at once.
    ASSERT_TRUE(g.tap("OrderControler"));
    // Checked right after the tap, so a second tap that restarted the growing from 0 would be
    // caught.
    EXPECT_FLOAT_EQ(hint->scale().x, OrderControler::kHintShownScale);
    ASSERT_TRUE(g.tap("OrderControler/HintPanel/Content/CloseButton"));
    EXPECT_EQ(hint->scale().x, 0);
    // Long enough for a whole opening, so growth still going on after the close would show.
    g.run_for(1.1);
    EXPECT_EQ(hint->scale().x, 0);
}

// The panel's own close button shuts it, also while it is still growing.
TEST_F(OrderController, TheYourOrderPanelClosesByItsCloseButton) {
    gb::Game g(options());
    ASSERT_TRUE(g.load("orderScene"));
    g.frame();
    gb::GameObject* hint = OrderControler::inst->order_hint.get();
    ASSERT_NE(hint, nullptr);
    // 1.2 s closes a panel that is fully open, 0.5 s one that is still growing.
    for (double grown : {1.2, 0.5}) {
        SCOPED_TRACE(grown);
        ASSERT_TRUE(g.tap("OrderControler"));
        g.run_for(grown);
        ASSERT_GT(hint->scale().x, 0);
        ASSERT_TRUE(g.tap("OrderControler/HintPanel/Content/CloseButton"));
        EXPECT_EQ(hint->scale().x, 0);
        g.run_for(1.0);
        EXPECT_EQ(hint->scale().x, 0) << "the growing stopped";
    }
    // The back key closes the open panel first, and goes home only after.
    ASSERT_TRUE(g.tap("OrderControler"));
    g.run_for(1.2);
    g.back();
    EXPECT_EQ(hint->scale().x, 0);
    // Gives a scene change time to happen, so that still being in orderScene shows the first back
    // press was used up by the panel.
    g.run_for(0.3);
    EXPECT_EQ(g.world().scenes().current(), "orderScene");
    g.back();
    g.run_for(0.3);
    // This checks that the home scene was asked for, not that it opened.
    EXPECT_EQ(g.world().scenes().last_requested(), "MainMene");
    EXPECT_EQ(g.world().script_errors(), 0) << g.world().last_script_error();
}

// The small reminder note used to show the strawberry cake whatever was ordered.
TEST_F(OrderController, TheReminderNoteShowsTheDrawnCakeEvenAfterTheCardIsGone) {
    // Several seeds draw several orders, so a note stuck on one cake would hardly match the card
    // for all of them.
    for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        gb::Game g(options({}, seed));
        ASSERT_TRUE(g.load("orderScene"));
        g.frame();
        const Card* card = g.script<Card>("Canvas/OrderCard");
        ASSERT_NE(card, nullptr);
        auto note = [&](const char* part) {
            gb::GameObject* o = g.find(std::string("OrderControler/BadgeCake/") + part);
            // A missing part gives a text with its name, so the comparison fails readably instead
            // of following a null pointer.
            return o ? o->get<gb::UiImage>()->picture : std::string("<no ") + part + ">";
        };
        EXPECT_EQ(note("BadgeCream"), card->cream->picture);
        EXPECT_EQ(note("BadgeEars"), card->ear_image->picture);
        EXPECT_EQ(note("BadgeEyes"), card->eyes_image->picture);
        EXPECT_EQ(note("BadgeMouth"), card->mouth_image->picture);
        EXPECT_EQ(note("BadgeHorns"), card->horns_imag->picture);
        // Copied before the next load, because the card goes away with its scene and the pointer
        // may not be used after that.
        const std::string cream = card->cream->picture;
        ASSERT_TRUE(g.load("Cake_selection")) << g.world().scenes().last_error();
        g.frames(2);
        EXPECT_EQ(note("BadgeCream"), cream) << "the kept note keeps its cake";
    }
}

}  // namespace

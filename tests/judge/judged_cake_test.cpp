/*
 * Scores decorated cakes through the real judging scene rather than by calling the scoring
 * function. A test loads the order scene, rewrites the order, builds a tray of placed pieces that
 * survives the next load, and reads the controller's points after the first frame of the final
 * scene. The made cake copies the seven features of the order, so each case starts from 7 points
 * and differs in its toppings and sprinkles alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kitchen/finish/toping_placing_MN.h"
#include "menus/mainMenuScript.h"
#include "orders/JudgeScene.h"
#include "orders/OrderControler.h"
#include "platform/engine/particles.h"
#include "platform/engine/visuals.h"
#include "tests/judge/judge_game.h"

namespace {

using namespace judge_test;

// A decorated cake as the decoration scene leaves it: the kept tray with
// topping copies (a picture each) and sprinkle bursts (particles, no picture).
struct Cake {
    std::vector<std::string> toppings;  // picture names
    std::vector<std::string> sprinkles;  // template names
};

struct Case {
    const char* name;
    std::vector<std::string> order_toppings;  // five entries, the last the sprinkle
    Cake cake;
    bool placer_kept;  // the placer sits on the tray, so its list is read
    float points;
};

// Must be called before the final scene is loaded, as the tray is carried over from the current
// one. With the placer kept, the pieces are also entered in its list; without it they exist just
// as objects under the tray, and the score has to be the same.
gb::GameObject& make_tray(gb::World& w, const Cake& cake, bool placer_kept) {
    gb::GameObject& tray = w.create("tray_with_order");
    w.keep_across_loads(tray);
    gb::GameObject& area = w.create("cake", &tray);
    toping_placing_MN* placer = nullptr;
    if (placer_kept) {
        // The registry makes the component from its script name, so the typed pointer is fetched
        // from the object afterwards.
        area.add_component(w.registry().create("toping_placing_MN"));
        placer = area.get<toping_placing_MN>();
    }
    gb::GameObject& holder = w.create("deco2_obj", &tray);
    for (const auto& t : cake.toppings) {
        // All topping copies share one name, so their kind can be told from the picture alone. A
        // sprinkle burst is the reverse: its own object has no picture and its name carries the
        // kind.
        gb::GameObject& piece = w.create("Item(Clone)", &tray);
        piece.add<gb::Sprite>().picture = t;
        // The list holds references, so destroying a piece later leaves its entry behind, now
        // empty.
        if (placer) placer->prefab_list.push_back(piece.ref());
    }
    for (const auto& s : cake.sprinkles) {
        gb::GameObject& burst = w.create(s + "(Clone)", &holder);
        w.create("Scatter", &burst).add<gb::Sprite>().picture = s;  // as the decoration draws them
        if (placer) placer->prefab_list.push_back(burst.ref());
    }
    return tray;
}

class JudgedCake : public ::testing::Test {
protected:
    void SetUp() override {
        reset_statics();
        mainMenuScript::Mode = mainMenuScript::kOrderMode;
    }
    void TearDown() override { reset_statics(); }
};

TEST_F(JudgedCake, PointsOfKnownCakesOnTheRealJudgeScene) {
    const std::vector<std::string> four = {"topping_1", "topping_4", "topping_2", "topping_6", "sprinkle_3"};
    // A matched topping entry is worth 0.5 and the sprinkle 1, so the perfect cake makes 7 + 4 ×
    // 0.5 + 1 = 10. In the duplicated order, one topping_5 piece satisfies both topping_5 entries:
    // 7 + 0.5 + 0.5 = 8. Two sprinkles add 1 together, also 8.
    const Case cases[] = {
        {"perfect cake", four, {{"topping_1", "topping_4", "topping_2", "topping_6"}, {"sprinkle_3"}}, true, 10},
        {"perfect cake, placer left behind", four,
         {{"topping_1", "topping_4", "topping_2", "topping_6"}, {"sprinkle_3"}}, false, 10},
        {"without the sprinkle", four, {{"topping_1", "topping_4", "topping_2", "topping_6"}, {}}, true, 9},
        {"no pieces", four, {{}, {}}, true, 7},
        {"duplicated order topping, one piece",
         {"topping_5", "topping_5", "topping_0", "topping_0", "sprinkle_1"}, {{"topping_5"}, {}}, true, 8},
        {"two sprinkles score once", four, {{}, {"sprinkle_3", "sprinkle_3"}}, true, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gb::Game g(options({}, 4));
        ASSERT_TRUE(g.load("orderScene"));
        g.frames(2);
        OrderControler* controller = OrderControler::inst.get();
        ASSERT_NE(controller, nullptr);
        controller->order().toppings = c.order_toppings;
        // Copied after the order's toppings are replaced, then emptied, so topping points can come
        // from the pieces on the tray and not from this list.
        Order made = controller->order();
        made.toppings.clear();
        controller->CookiesOrder.orderCreatig = made;
        make_tray(g.world(), c.cake, c.placer_kept);
        ASSERT_TRUE(g.load("FinalScene"));
        g.frame();
        EXPECT_FLOAT_EQ(controller->Points, c.points);
        JudgeScene* j = g.script<JudgeScene>("Judge");
        ASSERT_NE(j, nullptr);
        // A score of 10 takes 100 counting steps of 0.1, so the limit of 12 leaves some room.
        EXPECT_TRUE(g.run_until([&] { return j->counted(); }, 12));
        EXPECT_EQ(g.world().script_errors(), 0) << g.world().last_script_error();
    }
}

TEST_F(JudgedCake, APieceRemovedAfterPlacingIsSkipped) {
    gb::Game g(options({}, 4));
    ASSERT_TRUE(g.load("orderScene"));
    g.frames(2);
    OrderControler* controller = OrderControler::inst.get();
    ASSERT_NE(controller, nullptr);
    controller->order().toppings = {"topping_1", "topping_4", "topping_2", "topping_6", "sprinkle_3"};
    controller->CookiesOrder.orderCreatig = controller->order();
    gb::GameObject& tray = make_tray(g.world(), {{"topping_1", "topping_4"}, {"sprinkle_3"}}, true);
    // Destroyed at once, so the placer's list has a dead entry when the scene loads. Both toppings
    // are in the order, so it does not matter which one goes: one topping and the sprinkle remain,
    // 7 + 0.5 + 1.
    g.world().destroy_now(*tray.find_child("Item(Clone)"));
    ASSERT_TRUE(g.load("FinalScene"));
    g.frame();
    EXPECT_FLOAT_EQ(controller->Points, 7 + 0.5f + 1);
}

}  // namespace

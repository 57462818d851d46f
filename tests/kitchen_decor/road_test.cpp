/*
 * Runs a recorded play from the face step onwards, then inspects what it leaves behind: the order
 * record and the decorated tray. The play has to pass first, because each later expectation reads
 * its final state. The tray and the placer are looked up only after the scene changes, so the test
 * also shows that both survive the loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kitchen/finish/toping_placing_MN.h"
#include "orders/OrderControler.h"
#include "platform/engine/visuals.h"
#include "tests/kitchen_decor/decor_game.h"

namespace {

using namespace decor_test;

// The order road from the face step to the judges' request: the play checks
// the way; this test what the judges will find.
TEST(OrderRoad, FromTheFaceToTheJudges) {
    DecorGame g;
    gb::PlayScript play;
    std::string error;
    ASSERT_TRUE(gb::PlayScript::load(kSource / "tests/play/plays/cake_face_order_road.play", play, error)) << error;
    ASSERT_EQ(g->play(play), gb::PlayScript::Status::Passed) << play.failure();
    EXPECT_EQ(g->world().script_errors(), 0) << g->world().last_script_error();

    OrderControler* orders = OrderControler::inst.get();
    ASSERT_NE(orders, nullptr);
    const Order& made = orders->CookiesOrder.orderCreatig;
    EXPECT_EQ(made.CreamColor, "cream_1");
    EXPECT_EQ(made.ear, "ear_2");
    EXPECT_EQ(made.eyes, "eyes_4");
    EXPECT_EQ(made.horns, "horns_0");
    EXPECT_EQ(made.mouth, "mouth_1");
    EXPECT_EQ(made.pattren, "pattern_3");
    EXPECT_EQ(made.pow, "paw_4");

    gb::GameObject* tray = g->find("tray_with_order");
    ASSERT_NE(tray, nullptr);
    EXPECT_TRUE(tray->kept_across_loads());
    toping_placing_MN* placer = toping_placing_MN::_instance.get();
    ASSERT_NE(placer, nullptr) << "the placer travels inside the tray";
    // Pieces are read in list order, so the expected vector also fixes their sequence. One with a
    // sprite is listed by its picture, one without by its object name, which is why the burst
    // appears as "sprinkle_4(Clone)".
    std::vector<std::string> pieces;
    for (const auto& p : placer->prefab_list) {
        ASSERT_TRUE(p);
        EXPECT_TRUE(tray->is_ancestor_of(*p));
        const auto* s = p->get<gb::Sprite>();
        pieces.push_back(s ? s->picture : p->name());
    }
    EXPECT_EQ(pieces, (std::vector<std::string>{"topping_3", "topping_3", "topping_5", "deco2_1", "sprinkle_4(Clone)"}));
    // The burst hangs one level deeper, under deco2_obj, so the loop above tests ancestry and not
    // the direct parent.
    EXPECT_NE(g->find("tray_with_order/deco2_obj/sprinkle_4(Clone)"), nullptr) << "the sprinkle holder";
}

}  // namespace

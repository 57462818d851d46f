#include <gtest/gtest.h>

#include <string>

#include "orders/OrderControler.h"
#include "tests/orders/orders_game.h"

namespace {

using namespace orders_test;

// The play-through of order mode, from the main menu into the mixing; the
// script itself checks the way, this test what it leaves behind.
TEST(OrderRoad, FromTheMainMenuToTheMixingRequest) {
    reset_statics();
    gb::Game g(options());
    gb::PlayScript play;
    std::string error;
    ASSERT_TRUE(gb::PlayScript::load(kSource / "tests/play/plays/walk_order_road.play", play, error))
        << error;
    EXPECT_EQ(g.play(play), gb::PlayScript::Status::Passed) << play.failure();
    EXPECT_EQ(g.world().script_errors(), 0) << g.world().last_script_error();

    EXPECT_EQ(g.world().scenes().current(), "cake_mixing") << g.world().scenes().last_error();
    OrderControler* order = OrderControler::inst.get();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->CookiesOrder.orderCreatig.CreamColor, "cream_2");
    const Order& o = order->order();
    EXPECT_FALSE(o.CreamColor.empty());
    EXPECT_FALSE(o.toppings.at(Order::kSprinkleSlot).empty());
    reset_statics();
}

}  // namespace

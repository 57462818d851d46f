#pragma once
// The customer order of order mode, on the object "OrderControler", which
// "orderScene" makes and which is kept through the whole cake chain until the
// judge scene or a home button destroys it by name.
//
// The order record is filled from the order card of "orderScene" once both
// have happened: this controller has started and the card has drawn. Either
// may start first; the second one fills it, so the record always names what
// the card shows. A controller started while another is live removes itself.
//
// Tapping the controller's object opens the hint panel `order_hint` (it grows
// to its shown scale in 1 s); the panel's close button (hint_off) shuts it.
#include <vector>

#include "orders/Cookies_order.h"
#include "orders/order_check.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class OrderControler : public gb::Script {
public:
    // Scale of the hint panel when shown; its content is laid out for it.
    static constexpr float kHintShownScale = 0.07647617f;
    static constexpr double kHintGrowSeconds = 1.0;

    // The live controller; empty once "OrderControler" is destroyed.
    static inline gb::Ref<OrderControler> inst;

    float Points = 0;  // the judged score
    Cookies_order CookiesOrder;
    gb::Ref<gb::GameObject> order_hint;  // the hint panel
    bool sprinkle_point = true;          // the sprinkle has not been scored yet

    static void describe(gb::Describe<OrderControler>& d) {
        d.field("Points", &OrderControler::Points)
            .field("CookiesOrder", &OrderControler::CookiesOrder)
            .field("order_hint", &OrderControler::order_hint)
            .field("sprinkle_point", &OrderControler::sprinkle_point)
            .method("Initail_value", &OrderControler::Initail_value)
            .method("Random_Order_Genrate", &OrderControler::Random_Order_Genrate)
            .method("Order_Cheaking", &OrderControler::Order_Cheaking);
    }

    void on_start() override;
    void on_pointer_tapped(const gb::PointerEvent&) override;

    void Initail_value();
    // Copies the live order card's drawing into orders[orderIndx] (skipped
    // while there is no card that has drawn).
    void Random_Order_Genrate();

    // Judges the finished cake against orders[orderToCompare]: raises Points
    // by the order check (see order_check.h) over the decoration scene's
    // placed pieces. Called once, by the judge scene.
    void Order_Cheaking(int orderToCompare);
    void check_order(int orderToCompare, const std::vector<PlacedPiece>& pieces);

    // The order being served.
    Order& order() { return CookiesOrder.orders[static_cast<size_t>(CookiesOrder.orderIndx)]; }
    bool hint_open() const;

private:
    // Makes sure orders[orderIndx] and its five topping slots exist.
    void make_room();
};

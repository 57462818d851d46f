/*
 * Holds the one live customer order and its score. The order is copied as names from the order
 * card, and the same record is later compared with the pieces placed on the cake, which adds to
 * Points. order() indexes without a check, so make_room has to run before it wherever the index or
 * the list may have changed.
 */
#include "orders/OrderControler.h"

#include <algorithm>

#include "core/kept_objects.h"
#include "orders/Wating_for_hint_order.h"
#include "orders/card_picture.h"
#include "orders/placed_pieces.h"
#include "orders/random_orderGenrated.h"
#include "platform/engine/tween.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

void OrderControler::on_start() {
    Points = 0;
    // A second controller leaves before it touches inst, so the order and points of the live one
    // survive.
    if (OrderControler* live = inst.get(); live && live != this) {
        world().destroy_now(game_object());
        return;
    }
    inst = gb::Ref<OrderControler>(std::static_pointer_cast<OrderControler>(shared_from_this()));
    Random_Order_Genrate();
    sprinkle_point = true;
}

void OrderControler::Initail_value() {
    Points = 0;
}

void OrderControler::make_room() {
    // A negative index becomes 0, and the lists only ever grow: index 2 on an empty list makes
    // three orders, and orders[2] gets five topping slots.
    CookiesOrder.orderIndx = std::max(CookiesOrder.orderIndx, 0);
    const auto index = static_cast<size_t>(CookiesOrder.orderIndx);
    if (CookiesOrder.orders.size() <= index) CookiesOrder.orders.resize(index + 1);
    auto& toppings = CookiesOrder.orders[index].toppings;
    if (toppings.size() <= Order::kSprinkleSlot) toppings.resize(Order::kSprinkleSlot + 1);
}

void OrderControler::Random_Order_Genrate() {
    const random_orderGenrated* card = random_orderGenrated::inst.get();
    // Leaves the record as it was; the card can still fill it once it has drawn.
    if (!card || !card->drawn()) return;
    make_room();
    Order& o = order();
    o.CreamColor = picture_of(card->cream);
    const gb::Ref<gb::UiImage>* toppings[] = {&card->topp1, &card->topp2, &card->topp3, &card->topp4};
    for (size_t i = 0; i < Order::kToppingSlots; ++i) o.toppings[i] = picture_of(*toppings[i]);
    const gb::GameObject* sprinkle = card->active_sprinkle.get();
    // No active sprinkle is stored as an empty name, which also clears that of an earlier order.
    o.toppings[Order::kSprinkleSlot] = sprinkle ? sprinkle->name() : std::string();
    o.ear = picture_of(card->ear_image);
    o.eyes = picture_of(card->eyes_image);
    o.mouth = picture_of(card->mouth_image);
    o.pattren = picture_of(card->pattren_image);
    o.pow = picture_of(card->pow_image);
    o.horns = picture_of(card->horns_imag);
}

bool OrderControler::hint_open() const {
    const gb::GameObject* hint = order_hint.get();
    // A panel that is still growing already counts as open, so a second tap does not restart the
    // tween.
    return hint && hint->scale().x > 0;
}

void OrderControler::on_pointer_tapped(const gb::PointerEvent&) {
    gb::GameObject* hint = order_hint.get();
    if (!hint || hint_open()) return;  // it closes by its own close button (hint_off)
    Wating_for_hint_order::popup_value_ORDER = true;
    gb::tween::stop(*hint);
    gb::tween::scale(*hint, kHintShownScale, kHintGrowSeconds);
}

void OrderControler::Order_Cheaking(int orderToCompare) {
    std::vector<PlacedPiece> pieces;
    // The placed-piece list comes first and the tray is searched only without it. With neither,
    // the check still runs, on an empty list.
    if (const auto* list = placed_piece_list())
        pieces = pieces_of(*list);
    else if (gb::GameObject* tray = world().find(kept::tray_with_order))
        pieces = pieces_of(pieces_on_tray(*tray));
    check_order(orderToCompare, pieces);
}

void OrderControler::check_order(int orderToCompare, const std::vector<PlacedPiece>& pieces) {
    // Set before make_room, since both it and order() go by this index.
    CookiesOrder.orderIndx = orderToCompare;
    make_room();
    Points += order_points(order(), CookiesOrder.orderCreatig, pieces, sprinkle_point);
}

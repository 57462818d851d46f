/*
 * Adds up the points in two passes: the seven named features first, then the ordered toppings
 * against the placed pieces. The caller's sprinkle flag carries over between calls, so the burst
 * is paid once.
 */
#include "orders/order_check.h"

namespace {

float feature_points(const Order& o, const Order& m) {
    const std::string Order::*features[] = {&Order::CreamColor, &Order::ear,   &Order::eyes,   &Order::horns,
                                           &Order::mouth,      &Order::pattren, &Order::pow};
    float points = 0;
    for (auto f : features)
        if (o.*f == m.*f) points += kFeaturePoint;
    return points;
}

}  // namespace

float order_points(const Order& ordered, const Order& made, const std::vector<PlacedPiece>& pieces,
                   bool& sprinkle_point) {
    float points = feature_points(ordered, made);
    if (pieces.empty()) return points;
    // An order too short to have a sprinkle slot leaves this empty, which switches the burst check
    // off.
    const std::string sprinkle_clone =
        ordered.toppings.size() > Order::kSprinkleSlot ? ordered.toppings[Order::kSprinkleSlot] + "(Clone)" : "";
    for (const std::string& wanted : ordered.toppings) {
        for (const PlacedPiece& piece : pieces) {
            if (!piece.exists) continue;
            if (piece.has_picture) {
                if (piece.picture == wanted) {
                    points += kToppingPoint;
                    // Ends the scan for this entry, not for the piece: two entries wanting the
                    // same topping both score from one piece, 0.5 + 0.5.
                    break;
                }
            } else if (sprinkle_point && !sprinkle_clone.empty() && piece.name == sprinkle_clone) {
                // One burst is enough; the scan goes on for a topping of this entry.
                sprinkle_point = false;
                points += kSprinklePoint;
            }
        }
    }
    return points;
}

#pragma once
// The judges' sum: how well a finished cake matches the customer's order.
// Kept free of the scene so the points table can be checked on its own.
//
// 1 point for each face feature that matches (cream, ears, eyes, horns,
// mouth, pattern, paws; two empty names match), then, when pieces were
// placed, 0.5 for each order topping entry that some topping piece shows and
// 1, once per order, for a sprinkle burst of the ordered kind. Pieces that no
// longer exist are skipped.
#include <string>
#include <vector>

#include "orders/Order.h"

struct PlacedPiece {
    bool exists = true;
    bool has_picture = false;  // a topping; without one it is a sprinkle burst
    std::string picture;       // asset name of a topping's picture
    std::string name;          // object name ("sprinkle_3(Clone)" for a burst)
};

inline constexpr float kFeaturePoint = 1.0f;
inline constexpr float kToppingPoint = 0.5f;
inline constexpr float kSprinklePoint = 1.0f;

// Points of `made` against `ordered`. `sprinkle_point` is true while the
// sprinkle has not been scored for this order; scoring it clears it.
float order_points(const Order& ordered, const Order& made, const std::vector<PlacedPiece>& pieces,
                   bool& sprinkle_point);

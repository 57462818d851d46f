/*
 * Gives the order of the three networks, from a fixed code or by stepping a position the caller
 * keeps.
 */
#include "ads/reward_orders.h"

namespace ads {

std::optional<RewardOrder> reward_order(int sequence) {
    switch (sequence) {
        case 0:
            return RewardOrder{Net::A, Net::B, Net::C};
        case 1:
        case 3:
            return RewardOrder{Net::B, Net::A, Net::C};
        case 2:
            return RewardOrder{Net::C, Net::B, Net::A};
        default:
            return std::nullopt;
    }
}

// Steps before choosing: a position of 0 gives B-A-C first, and 2 wraps to 0 and gives A-B-C.
RewardOrder rotate(int& position) {
    ++position;
    if (position > 2) position = 0;
    if (position == 2) return {Net::C, Net::B, Net::A};
    if (position == 1) return {Net::B, Net::A, Net::C};
    return {Net::A, Net::B, Net::C};
}

}  // namespace ads

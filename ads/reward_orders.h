#pragma once
// Network orders of reward videos by sequence code: 0 = A-B-C, 1 = B-A-C,
// 2 = C-B-A, 3 = B-A-C; 10 rotates B-A-C, C-B-A, A-B-C, B-A-C, ... Other
// codes have no order (nothing is shown).
#include <array>
#include <optional>

#include "ads/ad_layer.h"

namespace ads {

using RewardOrder = std::array<Net, 3>;

inline constexpr int kRotate = 10;

std::optional<RewardOrder> reward_order(int sequence);
// Steps the rotation position (0, 1, 2) and gives the order it stands for.
RewardOrder rotate(int& position);

}  // namespace ads

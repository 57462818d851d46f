#pragma once
// The decoration pieces on the finished cake, as the judge and eating read
// them: the decoration scene's placed-piece list, oldest first.
#include <vector>

#include "orders/order_check.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"

// The live placer's list, or nullptr when there is none.
const std::vector<gb::Ref<gb::GameObject>>* placed_piece_list();

// The pieces on a kept tray whose placer stayed behind in the decoration
// scene: the copies ("...(Clone)") below it, in tree order. Order does not
// change the points, so the judge can score them the same way.
std::vector<gb::Ref<gb::GameObject>> pieces_on_tray(gb::GameObject& tray);

// What the order check needs of each entry. A piece with a picture of its
// own is a topping; a sprinkle burst has none of its own (its scatter is a
// child), so it is known by its name.
std::vector<PlacedPiece> pieces_of(const std::vector<gb::Ref<gb::GameObject>>& list);

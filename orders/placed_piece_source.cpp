/*
 * Lends out the live placer's own list, so callers see later changes to it.
 */
#include "kitchen/finish/toping_placing_MN.h"
#include "orders/placed_pieces.h"

const std::vector<gb::Ref<gb::GameObject>>* placed_piece_list() {
    toping_placing_MN* placer = toping_placing_MN::_instance.get();
    return placer ? &placer->prefab_list : nullptr;
}

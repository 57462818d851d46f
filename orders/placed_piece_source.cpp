#include "orders/placed_pieces.h"

// The decoration scene's placer is not in this build yet: no pieces.
const std::vector<gb::Ref<gb::GameObject>>* placed_piece_list() {
    return nullptr;
}

/*
 * Gathers the cake's pieces and reduces them to what the points sum reads. The list comes from the
 * live placer or, for a kept tray, from a walk through the tree below it; pieces_of then turns
 * either list into plain records.
 */
#include "orders/placed_pieces.h"

#include <string_view>

#include "platform/engine/visuals.h"

namespace {

const std::string* own_picture(const gb::GameObject& o) {
    if (const auto* s = o.get<gb::Sprite>()) return &s->picture;
    if (const auto* i = o.get<gb::UiImage>()) return &i->picture;
    return nullptr;
}

// Only a picture of the piece's own counts: a burst's scatter and a candle's
// flame are pictures of their children.
const std::string* picture_of_piece(const gb::GameObject& o) {
    return own_picture(o);
}

}  // namespace

std::vector<PlacedPiece> pieces_of(const std::vector<gb::Ref<gb::GameObject>>& list) {
    std::vector<PlacedPiece> out;
    out.reserve(list.size());
    for (const auto& ref : list) {
        PlacedPiece piece;
        const gb::GameObject* o = ref.get();
        // A dead handle still yields a record, so the result has the same length and order as the
        // list.
        piece.exists = o != nullptr;
        if (o) {
            piece.name = o->name();
            if (const std::string* p = picture_of_piece(*o)) {
                piece.has_picture = true;
                piece.picture = *p;
            }
        }
        out.push_back(std::move(piece));
    }
    return out;
}

namespace {
bool is_copy(const std::string& name) {
    static constexpr std::string_view kClone = "(Clone)";
    // The size test guards the subtraction from wrapping round, and being strict it also turns
    // down a name that is nothing but the suffix.
    return name.size() > kClone.size() && name.compare(name.size() - kClone.size(), kClone.size(), kClone) == 0;
}
// Goes depth first through objects that are not copies, so a piece nested under a plain holder is
// found too.
void collect_copies(gb::GameObject& at, std::vector<gb::Ref<gb::GameObject>>& out) {
    for (const auto& child : at.children()) {
        if (child->destroyed()) continue;
        if (is_copy(child->name())) {
            out.push_back(child->ref());
            continue;  // a piece's own parts are not pieces
        }
        collect_copies(*child, out);
    }
}
}  // namespace

std::vector<gb::Ref<gb::GameObject>> pieces_on_tray(gb::GameObject& tray) {
    std::vector<gb::Ref<gb::GameObject>> out;
    collect_copies(tray, out);
    return out;
}

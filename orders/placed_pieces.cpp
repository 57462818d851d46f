#include "orders/placed_pieces.h"

#include "platform/engine/particles.h"
#include "platform/engine/visuals.h"

namespace {

const std::string* own_picture(const gb::GameObject& o) {
    if (const auto* s = o.get<gb::Sprite>()) return &s->picture;
    if (const auto* i = o.get<gb::UiImage>()) return &i->picture;
    return nullptr;
}

const std::string* picture_of_piece(const gb::GameObject& o) {
    if (const std::string* own = own_picture(o)) return own;
    if (o.get_in_children<gb::ParticleEmitter>(true)) return nullptr;
    for (const auto& child : o.children())
        if (const std::string* p = own_picture(*child)) return p;
    return nullptr;
}

}  // namespace

std::vector<PlacedPiece> pieces_of(const std::vector<gb::Ref<gb::GameObject>>& list) {
    std::vector<PlacedPiece> out;
    out.reserve(list.size());
    for (const auto& ref : list) {
        PlacedPiece piece;
        const gb::GameObject* o = ref.get();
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

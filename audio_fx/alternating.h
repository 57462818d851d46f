#pragma once
// Showing one of several world pictures at a time by their alpha (a white
// tint, fully opaque or fully clear), for the alternating-picture effects.
#include "platform/engine/handle.h"
#include "platform/engine/visuals.h"

namespace alternating {

inline void set_opaque(const gb::Ref<gb::Sprite>& s, bool opaque) {
    if (gb::Sprite* p = s.get()) p->color = gb::Color{1, 1, 1, opaque ? 1.0f : 0.0f};
}

}  // namespace alternating

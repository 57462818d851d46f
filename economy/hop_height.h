#pragma once
// Hops are given in world units (a hop of 1 is a tenth of the screen's
// height). Under a UI canvas positions are reference pixels, so the same hop
// is 108 of them there: the hop looks the same size wherever it is drawn.
#include "platform/engine/object.h"
#include "platform/engine/visuals.h"

inline constexpr float kReferencePixelsPerUnit = 1080.0f / 10.0f;

inline float hop_height(const gb::GameObject& obj, float world_units) {
    for (const gb::GameObject* o = &obj; o; o = o->parent())
        if (o->get<gb::Canvas>()) return world_units * kReferencePixelsPerUnit;
    return world_units;
}

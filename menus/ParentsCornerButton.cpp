/*
 * A tap only hands the gate a callback that loads the scene; without a gate template it does
 * nothing.
 */
#include "menus/ParentsCornerButton.h"

#include "core/ParentalGate.h"
#include "core/scene_names.h"
#include "platform/engine/scenes.h"
#include "platform/engine/world.h"

void ParentsCornerButton::Open() {
    const gb::GameObject* t = gate.get();
    if (!t) return;
    gb::World& w = world();
    ParentalGate::open(w, *t, scene::parents_corner, [&w] { w.scenes().load(scene::parents_corner); });
}

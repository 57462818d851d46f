/*
 * Moves the first two stars each to a random place from its own list and attaches it there,
 * skipping a list that is empty.
 */
#include "orders/star_random_spawn.h"

#include "platform/engine/tween.h"
#include "platform/engine/world.h"

void star_random_spawn::change_pos() {
    gb::Random& rnd = world().random();
    const std::vector<gb::Ref<gb::GameObject>>* places[] = {&poses1, &poses2};
    for (size_t i = 0; i < 2 && i < stars.size(); ++i) {
        gb::GameObject* star = stars[i].get();
        const auto& list = *places[i];
        if (!star || list.empty()) continue;
        gb::GameObject* place = list[static_cast<size_t>(rnd.range(0, static_cast<int>(list.size())))].get();
        if (!place) continue;
        // A tween left running would go on moving the star under its new parent.
        gb::tween::stop(*star);
        star->set_parent(place, true);
        gb::tween::move_local(*star, {0, 0, star->position().z}, kMoveSeconds);
    }
}

#pragma once
// What the recipe choice scripts share: a chosen index picks one picture from
// a list, and the buttons' entrance animation is dropped once it has played.
#include <vector>

#include "platform/engine/animation.h"
#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"

namespace kitchen {

// Choice i's picture from `pictures`; an index outside the list leaves it as it is.
template <class Visual>
void set_choice_picture(const gb::Ref<Visual>& visual, const std::vector<gb::AssetName>& pictures, int i) {
    Visual* v = visual.get();
    if (!v || i < 0 || static_cast<size_t>(i) >= pictures.size()) return;
    v->picture = pictures[static_cast<size_t>(i)].name;
}

// Removes the group's animation, so the buttons stay where it left them.
inline void drop_entrance_animation(const gb::Ref<gb::GameObject>& content) {
    if (gb::GameObject* group = content.get())
        if (auto* anim = group->get<gb::Animation>()) group->remove_component(*anim);
}

}  // namespace kitchen

#include "kitchen/prep/cookies_selection_script_MN.h"

#include "platform/engine/animation.h"

namespace {

// Choice i's picture from `pictures`; an index outside the list leaves it as it is.
template <class Visual>
void set_choice_picture(const gb::Ref<Visual>& visual, const std::vector<gb::AssetName>& pictures, int i) {
    Visual* v = visual.get();
    if (!v || i < 0 || static_cast<size_t>(i) >= pictures.size()) return;
    v->picture = pictures[static_cast<size_t>(i)].name;
}

void show(const gb::Ref<gb::UiImage>& image, bool on) {
    if (gb::UiImage* im = image.get()) im->game_object().set_active(on);
}

}  // namespace

void cookies_selection_script_MN::on_start() {
    show(tool, false);
    show(cup, false);
}

void cookies_selection_script_MN::cupCake_Selection_Func(int i) {
    cookies_value = i;
    set_choice_picture(cup, cup_sprites, i);
    set_choice_picture(tool, tool_sprites, i);
    set_choice_picture(creem, creem_sprites, i);
    show(tool, true);
    show(cup, true);
}

void cookies_selection_script_MN::End_animation() {
    if (gb::GameObject* group = content.get())
        if (auto* anim = group->get<gb::Animation>()) group->remove_component(*anim);
}

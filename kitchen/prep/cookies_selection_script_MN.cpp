/*
 * Applies a cream choice to three pictures at once and keeps its index in the static
 * cookies_value, which outlives this script. The cup and the tool stay hidden from on_start until
 * a first choice has given them pictures.
 */
#include "kitchen/prep/cookies_selection_script_MN.h"

#include "kitchen/prep/recipe_choice.h"

using kitchen::set_choice_picture;

namespace {

void show(const gb::Ref<gb::UiImage>& image, bool on) {
    if (gb::UiImage* im = image.get()) im->game_object().set_active(on);
}

}  // namespace

void cookies_selection_script_MN::on_start() {
    show(tool, false);
    show(cup, false);
}

// One index serves all three picture lists, so they must keep the same cream order.
void cookies_selection_script_MN::cupCake_Selection_Func(int i) {
    cookies_value = i;
    set_choice_picture(cup, cup_sprites, i);
    set_choice_picture(tool, tool_sprites, i);
    set_choice_picture(creem, creem_sprites, i);
    show(tool, true);
    show(cup, true);
}

void cookies_selection_script_MN::End_animation() {
    kitchen::drop_entrance_animation(content);
}

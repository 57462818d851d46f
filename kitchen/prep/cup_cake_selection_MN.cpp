#include "kitchen/prep/cup_cake_selection_MN.h"

namespace {

// Choice i's picture from `pictures`; an index outside the list leaves it as it is.
template <class Visual>
void set_choice_picture(const gb::Ref<Visual>& visual, const std::vector<gb::AssetName>& pictures, int i) {
    Visual* v = visual.get();
    if (!v || i < 0 || static_cast<size_t>(i) >= pictures.size()) return;
    v->picture = pictures[static_cast<size_t>(i)].name;
}

}  // namespace

void cup_cake_selection_MN::on_start() {
    if (gb::UiImage* t = tube.get()) t->game_object().set_active(false);
}

void cup_cake_selection_MN::cupCake_Selection_Func(int i) {
    cupCake_value = i;
    if (gb::UiImage* t = tube.get()) t->game_object().set_active(true);
    if (gb::ParticleEmitter* burst = hit.get()) burst->play();
    set_choice_picture(creem, creem_sprites, i);
    set_choice_picture(tube, tube_sprites, i);
}

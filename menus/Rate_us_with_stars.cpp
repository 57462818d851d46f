/*
 * Tapping a star stores the answer at once, before any comment, so leaving the panel without
 * posting still counts as answered. Post stores it again and closes the panel.
 */
#include "menus/Rate_us_with_stars.h"

#include "core/persistent_keys.h"
#include "menus/menu_click.h"
#include "platform/engine/store.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

void Rate_us_with_stars::on_start() {
    Post_btn->set_active(false);
}

void Rate_us_with_stars::light(const gb::Ref<gb::GameObject>& star, bool on) {
    if (auto* image = star->get<gb::UiImage>()) image->set_enabled(on);
}

void Rate_us_with_stars::Rate_us_star_cont_fun(int l) {
    menu_click(world());
    answered();
    // All stars go dark first, so a second, lower tap also takes stars away: l = 1 after l = 3
    // leaves only 0 and 1 lit.
    for (auto& star : Drak_Stars) light(star, false);
    for (int k = 0; k <= l && k < static_cast<int>(Drak_Stars.size()); ++k)
        light(Drak_Stars[static_cast<size_t>(k)], true);
    if (l >= kHappyStar) return;
    Comment_Box->set_active(true);
    Post_btn->set_active(true);
}

void Rate_us_with_stars::answered() {
    world().store().set_int(keys::rateus, 1);
}

void Rate_us_with_stars::Post() {
    menu_click(world());
    answered();
    main_panal->set_active(false);
}

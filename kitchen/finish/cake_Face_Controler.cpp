/*
 * Drives a face screen from its buttons. An item choice comes in two calls: BtnClicked1 stores the
 * category, then BtnClicked2 stores the picture and applies both, so the category has to come
 * first.
 */
#include "kitchen/finish/cake_Face_Controler.h"

#include "kitchen/finish/finish_moves.h"
#include "platform/engine/animation.h"
#include "platform/engine/visuals.h"

void cake_Face_Controler::MainGrid_items(int i) {
    finish::show_only(Grids, i);
    finish::play(tab_sound);
    if (gb::GameObject* h = righthand.get()) {
        h->set_active(true);
        if (auto* anim = h->get<gb::Animation>()) {
            anim->set_enabled(true);
            anim->restart();
        }
    }
    finish::show(lefthand, false);
}

void cake_Face_Controler::BtnClicked1(int tempGrid) {
    grid = tempGrid;
}

void cake_Face_Controler::BtnClicked2(int tempsp) {
    spriteInd = tempsp;
    ActiveImage();
}

void cake_Face_Controler::ActiveImage() {
    // The negative test comes before the cast, which would turn -1 into a huge index. With 3
    // categories, 0 to 2 pass.
    if (grid < 0 || static_cast<size_t>(grid) >= cake_decoration.cake_items.size()) return;
    const cake_item& item = cake_decoration.cake_items[static_cast<size_t>(grid)];
    gb::UiImage* image = item.object_image.get();
    const std::string picture = finish::choice(item.Object_sprites, spriteInd);
    // With no layer or no picture name, the layer keeps what it shows.
    if (!image || picture.empty()) return;
    image->picture = picture;
    if (gb::GameObject* o = image->owner()) o->set_active(true);
}

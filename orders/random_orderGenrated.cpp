/*
 * Draws the customer's order and runs the phone call that leads on from it. The list sizes are
 * checked on creation, before on_start claims the live slot and draws. The draw fills the card,
 * copies it to the hint panel and from there to the note, then tells the order controller.
 * Answering the phone stops the ringing, plays the writing and starts a timed step that opens the
 * cake choice or the level panel.
 */
#include "orders/random_orderGenrated.h"

#include <iterator>
#include <stdexcept>

#include "core/kept_objects.h"
#include "core/persistent_keys.h"
#include "core/scene_names.h"
#include "kitchen/prep/cake_selection_script.h"
#include "menus/cakeMainMenu.h"
#include "menus/mainMenuScript.h"
#include "orders/OrderControler.h"
#include "orders/card_picture.h"
#include "platform/engine/animation.h"
#include "platform/engine/store.h"
#include "platform/engine/world.h"
#include "platform/services/ads.h"

namespace {

void set_picture(const gb::Ref<gb::UiImage>& image, const std::string& picture) {
    if (gb::UiImage* im = image.get()) im->picture = picture;
}

// An empty source leaves the target's picture as it was.
void copy_picture(const gb::Ref<gb::UiImage>& from, const gb::Ref<gb::UiImage>& to) {
    if (from) set_picture(to, picture_of(from));
}

void show(const gb::Ref<gb::GameObject>& obj, bool on) {
    if (gb::GameObject* o = obj.get()) o->set_active(on);
}

void enable_animation(const gb::Ref<gb::GameObject>& obj, bool on) {
    if (gb::GameObject* o = obj.get())
        if (auto* anim = o->get<gb::Animation>()) anim->set_enabled(on);
}

// Hides the whole list before showing one entry, so a redraw leaves no earlier sprinkle visible.
// An index outside the list shows nothing.
void show_only(const std::vector<gb::Ref<gb::GameObject>>& list, int index) {
    for (const auto& s : list) show(s, false);
    if (index >= 0 && static_cast<size_t>(index) < list.size()) show(list[static_cast<size_t>(index)], true);
}

// The draw uses fixed counts, not the list sizes, so a longer list would have entries that are not
// drawn and a shorter one would give empty names. Throwing here names the list at fault.
void expect_size(size_t have, int want, const char* list) {
    if (have != static_cast<size_t>(want))
        throw std::invalid_argument(std::string("random_orderGenrated.") + list + " has " +
                                    std::to_string(have) + " entries; the draw needs " +
                                    std::to_string(want));
}

}  // namespace

void random_orderGenrated::check_lists() const {
    expect_size(Cream_Sprite.size(), kCreams, "Cream_Sprite");
    expect_size(topping_sprites.size(), kToppings, "topping_sprites");
    expect_size(ear_sprites.size(), kEars, "ear_sprites");
    expect_size(eyes_sprites.size(), kEyes, "eyes_sprites");
    expect_size(horns_sprites.size(), kHorns, "horns_sprites");
    expect_size(mouth_sprites.size(), kMouths, "mouth_sprites");
    expect_size(pattren_sprites.size(), kPatterns, "pattren_sprites");
    expect_size(pow_images.size(), kPaws, "pow_images");
    expect_size(Sprinkles.size(), kSprinkles, "Sprinkles");
    expect_size(Sprinkles_hint.size(), kSprinkles, "Sprinkles_hint");
    expect_size(sprinkes_write.size(), kSprinkles, "sprinkes_write");
}

void random_orderGenrated::on_created() {
    check_lists();
}

void random_orderGenrated::on_start() {
    gb::World& w = world();
    if (auto* ads = gb::AdService::of(w)) ads->show_banner();
    w.input().multi_touch = false;
    for (const auto& wave : wavs) show(wave, true);
    show(next, false);
    // A second card must stop before the draw: drawing would hand its own order to the controller
    // in place of the live card's. The first card keeps the slot.
    if (random_orderGenrated* live = inst.get(); live && live != this) {
        w.destroy_now(game_object());
        return;
    }
    // shared_from_this gives the base script type, hence the cast; it is sound because this object
    // is a random_orderGenrated.
    inst = gb::Ref<random_orderGenrated>(std::static_pointer_cast<random_orderGenrated>(shared_from_this()));
    draw_order();
}

void random_orderGenrated::draw_order() {
    gb::Random& rnd = world().random();
    auto pick = [&rnd](const std::vector<gb::AssetName>& list, int count) -> std::string {
        const int r = rnd.range(0, count);
        // The guard turns an index past the end into an empty name instead of reading outside the
        // list.
        return static_cast<size_t>(r) < list.size() ? list[static_cast<size_t>(r)].name : std::string();
    };

    set_picture(cream, pick(Cream_Sprite, kCreams));
    for (const auto* topping : {&topp1, &topp2, &topp3, &topp4})
        set_picture(*topping, pick(topping_sprites, kToppings));
    set_picture(ear_image, pick(ear_sprites, kEars));
    set_picture(eyes_image, pick(eyes_sprites, kEyes));
    set_picture(horns_imag, pick(horns_sprites, kHorns));
    set_picture(mouth_image, pick(mouth_sprites, kMouths));
    set_picture(pattren_image, pick(pattren_sprites, kPatterns));
    set_picture(pow_image, pick(pow_images, kPaws));

    // The hint panel shows the card, and the note shows the hint panel.
    const gb::Ref<gb::UiImage>* card[] = {&ear_image, &eyes_image, &mouth_image, &pattren_image,
                                          &pow_image, &cream,      &horns_imag,  &topp1,
                                          &topp2,     &topp3,      &topp4};
    // The three arrays are matched by index, not by name: entry 6 is the horns in each of them and
    // entries 7 to 10 are the toppings. A new feature has to go in at the same place in all three.
    const gb::Ref<gb::UiImage>* hint[] = {
        &ear_image_panal, &eyes_image_panal,  &mouth_image_panal, &pattren_image_panal,
        &pow_image_panal, &cream_image_panal, &horn_image_panal,  &topping1,
        &topping2,        &topping3,          &topping4};
    const gb::Ref<gb::UiImage>* note[] = {&ear_image_write,     &eyes_image_write, &mouth_image_write,
                                          &pattren_image_write, &pow_image_write,  &cream_image_write,
                                          &horn_image_write,    &toping1_write,    &toping2_write,
                                          &toping3_write,       &toping4_write};
    for (size_t i = 0; i < std::size(card); ++i) copy_picture(*card[i], *hint[i]);
    // Must follow the loop above, since the note copies from the hint panel, which would otherwise
    // still hold its old pictures.
    for (size_t i = 0; i < std::size(hint); ++i) copy_picture(*hint[i], *note[i]);

    // One number serves all three lists, so card, hint and note show the same sprinkle as long as
    // the lists share their order.
    const int p = rnd.range(0, kSprinkles);
    show_only(Sprinkles, p);
    active_sprinkle = static_cast<size_t>(p) < Sprinkles.size() ? Sprinkles[static_cast<size_t>(p)] : nullptr;
    show_only(Sprinkles_hint, p);
    show_only(sprinkes_write, p);
    // Set before the hand-over, so drawn() is already true while the controller takes the order.
    drawn_ = true;

    // A controller that started before this draw takes the order now.
    if (OrderControler* controller = OrderControler::inst.get()) controller->Random_Order_Genrate();
}

// The flag is set at the first tap and not cleared here, so a double tap cannot start a second
// after_call and open the next step twice.
void random_orderGenrated::Phone_func() {
    if (answered_) return;
    answered_ = true;
    if (gb::SoundSource* ring = telepone_sound.get()) ring->stop();
    if (gb::SoundSource* pencil = pancil_sound.get()) pencil->play();
    // The pencil falls silent at 2.5 s, half a second before after_call moves on at 3 s.
    invoke("sound_off", kPencilSoundSeconds);
    enable_animation(phone, false);
    enable_animation(diler, false);
    enable_animation(pancil, true);
    enable_animation(cake_to_write, true);
    for (const auto& wave : wavs) show(wave, false);
    start_sequence(after_call());
}

// The stored level is read after the wait. With 15 the cake choice loads; with 14, or a smaller
// number, the scene stays and the level panel appears.
gb::Task random_orderGenrated::after_call() {
    co_await gb::wait(kCallSeconds);
    gb::World& w = world();
    if (w.store().get_int(keys::levelNo) > kLastLockedLevel)
        w.scenes().load(scene::Cake_selection);
    else
        show(levelToUNlockPanle, true);
}

void random_orderGenrated::sound_off() {
    if (gb::SoundSource* pencil = pancil_sound.get()) pencil->stop();
}

void random_orderGenrated::OnLevelBtnClick() {
    // Leaving order mode for the levels ends this order, as a home button does.
    world().destroy_by_name(kept::OrderControler);
    // Comes after the controller is destroyed, so the old order is already ended when the levels
    // start.
    open_levels();
}

void random_orderGenrated::open_levels() {
    // The main menu's tables outlive its scene; it makes the same choice as its Play.
    if (const std::shared_ptr<cakeMainMenu> menu = cakeMainMenu::ins) menu->start_levels(world());
}

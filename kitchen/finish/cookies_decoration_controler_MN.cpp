/*
 * Runs the cookie decorating screen from button handlers and from presses on its own area.
 * Sprinkles_func picks a burst and switches the area on, so that on_pointer_pressed can add clones
 * of it; Grid_selection and Deco leave that mode again. Sprinkles, toppings and plates all end in
 * offer_done, which reveals the done button, and Finish_plate then closes the work and pays the
 * reward. The live instance is kept in _ins.
 */
#include "kitchen/finish/cookies_decoration_controler_MN.h"

#include <algorithm>

#include "audio_fx/SoundManager.h"
#include "economy/CoinHandler.h"
#include "kitchen/finish/finish_moves.h"
#include "kitchen/prep/cake_steps.h"
#include "kitchen/prep/cookies_selection_script_MN.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/menu_click.h"
#include "orders/result_feed.h"
#include "platform/engine/animation.h"
#include "platform/engine/area.h"
#include "platform/engine/tween.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

void cookies_decoration_controler_MN::describe(gb::Describe<cookies_decoration_controler_MN>& d) {
    using C = cookies_decoration_controler_MN;
    // Plates calls First_plate_change through invoke by the name given here, so the two strings
    // must stay equal. Running state such as count, sprinkle_val and sprinkles_list is not listed.
    d.field("deco", &C::deco)
        .field("creem", &C::creem)
        .field("hand", &C::hand)
        .field("plate", &C::plate)
        .field("first_plate", &C::first_plate)
        .field("hint", &C::hint)
        .field("canvas", &C::canvas)
        .field("deco_sprites", &C::deco_sprites)
        .field("creem_sprites", &C::creem_sprites)
        .field("plate_sprits", &C::plate_sprits)
        .field("_grids", &C::_grids)
        .field("Particles", &C::Particles)
        .field("first_sprinkle_voiceover", &C::first_sprinkle_voiceover)
        .field("first_plate_voiceOver", &C::first_plate_voiceOver)
        .field("first_candy_voiceOver", &C::first_candy_voiceOver)
        .field("paritcle", &C::paritcle)
        .field("done_button", &C::done_button)
        .field("served", &C::served)
        .field("served_sound", &C::served_sound)
        .field("tools", &C::tools)
        .method("Grid_selection", &C::Grid_selection)
        .method("Sprinkles_func", &C::Sprinkles_func)
        .method("Deco", &C::Deco)
        .method("Plates", &C::Plates)
        .method("Crose", &C::Crose)
        .method("destbine", &C::destbine)
        .method("First_plate_change", &C::First_plate_change)
        .method("Finish_plate", &C::Finish_plate);
}

void cookies_decoration_controler_MN::on_created() {
    // A second copy removes its own object and returns before it touches _ins, so the first one
    // stays registered.
    if (cookies_decoration_controler_MN* live = _ins.get(); live && live != this) {
        world().destroy(game_object());
        return;
    }
    _ins = gb::Ref<cookies_decoration_controler_MN>(
        std::static_pointer_cast<cookies_decoration_controler_MN>(shared_from_this()));
}

void cookies_decoration_controler_MN::on_destroyed() {
    // A duplicate turned away by on_created also passes through here; the check keeps it from
    // clearing the reference to the live instance.
    if (_ins.get() == this) _ins.reset();
}

void cookies_decoration_controler_MN::on_start() {
    spinkle_voiceCheak = plate_voiceCheak = Candy_voiceCheak = false;
    sprinkle_cheak = false;
    count = 2;
    finish::set_picture(creem, finish::pick(creem_sprites, cookies_selection_script_MN::cookies_value));
    if (gb::GameObject* h = hint.get()) {
        h->set_scale({0, 0, 1});
        gb::tween::scale(*h, gb::Vec2{1, 1}, 0.5);
    }
    finish::set_active(canvas, true);
    finish::set_active(done_button, false);
    finish::set_active(served, false);
    // The area stays off until Sprinkles_func turns it on, because a press has no burst to place
    // before then.
    set_own_area(false);
}

void cookies_decoration_controler_MN::set_own_area(bool on) {
    for (auto* a : game_object().get_all<gb::Area>()) a->set_enabled(on);
}

void cookies_decoration_controler_MN::Crose() {
    menu_click(world());
    // The hint takes half a second to shrink, while the canvas goes off at once.
    if (gb::GameObject* h = hint.get()) gb::tween::scale(*h, gb::Vec2{0, 0}, 0.5);
    finish::set_active(canvas, false);
}

void cookies_decoration_controler_MN::Grid_selection(int i) {
    menu_click(world());
    // With three grids and i = 1, only _grids[1] stays active; an i outside the list hides them
    // all.
    for (size_t k = 0; k < _grids.size(); ++k) finish::set_active(_grids[k], static_cast<int>(k) == i);
    sprinkle_cheak = false;
    set_own_area(false);
    finish::show_hint(hand, false);
}

void cookies_decoration_controler_MN::Sprinkles_func(int i) {
    menu_click(world());
    set_own_area(true);
    sprinkle_cheak = true;
    sprinkle_val = i;
    finish::show_hint(hand, true);
}

void cookies_decoration_controler_MN::on_pointer_pressed(const gb::PointerEvent&) {
    if (!sprinkle_cheak || served_) return;
    // The index comes from the button's argument and is checked only here, so a number without an
    // entry in Particles makes the press do nothing.
    if (sprinkle_val < 0 || static_cast<size_t>(sprinkle_val) >= Particles.size()) return;
    gb::GameObject* original = Particles[static_cast<size_t>(sprinkle_val)].get();
    if (!original) return;
    // Raised before use and never lowered, not even when destbine takes a burst back. Starting
    // from 2, the first burst gets order 3 and the next 4, so a new one ranks above those already
    // there.
    ++count;
    // The clone appears where its original stands, not at the pointer. It is activated and set to
    // full scale whatever state the original is in.
    gb::GameObject& burst = world().instantiate(*original, original->world_position());
    burst.set_active(true);
    for (auto* s : burst.get_all<gb::Sprite>()) s->order = count;
    burst.set_scale({1, 1, 1});
    sprinkles_list.push_back(burst.ref());
    kitchen::play_sound(burst.ref());
    if (!spinkle_voiceCheak) {
        spinkle_voiceCheak = true;
        kitchen::play_sound(first_sprinkle_voiceover);
        kitchen::play_particles(paritcle);
    }
    // The list runs from oldest to newest. The 101st burst brings the size to 101, so the front
    // one goes and 100 remain; an entry whose object is already gone is just erased.
    if (sprinkles_list.size() > kMaxBursts) {
        if (gb::GameObject* oldest = sprinkles_list.front().get()) world().destroy(*oldest);
        sprinkles_list.erase(sprinkles_list.begin());
    }
    finish::show_hint(hand, false);
    offer_done();
}

void cookies_decoration_controler_MN::Deco(int i) {
    menu_click(world());
    sprinkle_cheak = false;
    set_own_area(false);
    finish::set_active(deco, true);
    finish::set_picture(deco, finish::pick(deco_sprites, i));
    finish::show_hint(hand, false);
    // The voice and particles come with the first topping only; sprinkles and plates have flags of
    // their own.
    if (!Candy_voiceCheak) {
        Candy_voiceCheak = true;
        kitchen::play_sound(first_candy_voiceOver);
        kitchen::play_particles(paritcle);
    }
    offer_done();
}

void cookies_decoration_controler_MN::Plates(int i) {
    menu_click(world());
    finish::set_picture(plate, finish::pick(plate_sprits, i));
    if (gb::GameObject* p = plate.get())
        if (auto* a = p->get<gb::Animation>()) {
            a->set_enabled(true);
            a->restart();
        }
    plate_val = i;
    // The first_plate picture follows one second after the plate itself, and the done button does
    // not wait for it.
    invoke("First_plate_change", 1.0);
    offer_done();
}

void cookies_decoration_controler_MN::First_plate_change() {
    // plate_val is read when the delayed call runs: if plate 1 is chosen and plate 2 half a second
    // later, the call made for plate 1 already shows plate 2.
    finish::set_picture(first_plate, finish::pick(plate_sprits, plate_val));
    if (plate_voiceCheak) return;
    plate_voiceCheak = true;
    kitchen::play_sound(first_plate_voiceOver);
    kitchen::play_particles(paritcle);
}

void cookies_decoration_controler_MN::destbine() {
    menu_click(world());
    // Bursts already gone from the scene are dropped first, so the button
    // always takes back one the child can see.
    while (!sprinkles_list.empty() && !sprinkles_list.back().get()) sprinkles_list.pop_back();
    // With no burst left the button still clicks but changes nothing.
    if (sprinkles_list.empty()) return;
    if (gb::GameObject* last = sprinkles_list.back().get()) world().destroy(*last);
    sprinkles_list.pop_back();
}

void cookies_decoration_controler_MN::offer_done() {
    // The check keeps the done button hidden if a choice handler still runs after the plate is
    // served.
    if (!served_) finish::set_active(done_button, true);
}

void cookies_decoration_controler_MN::Finish_plate() {
    if (served_) return;
    // Set before the rest, so that a repeated call returns at once and the coins and progress are
    // given a single time.
    served_ = true;
    menu_click(world());
    sprinkle_cheak = false;
    set_own_area(false);
    finish::show_hint(hand, false);
    for (const auto& g : _grids) finish::set_active(g, false);
    for (const auto& t : tools) finish::set_active(t, false);
    finish::set_active(done_button, false);
    finish::set_active(served, true);
    kitchen::play_sound(served_sound);
    kitchen::play_particles(paritcle);
    if (SoundManager* m = SoundManager::Instance.get()) m->LevelCompleteParticel();
    // A finished recipe pays like a finished free level.
    if (CoinHandler* coins = CoinHandler::Instance.get()) coins->AddSimpleCoin(kPlateCoins);
    // Each of the three keys gains 10 progress, whether or not a CoinHandler was there to take the
    // coins.
    for (const char* key : kFreeKeys) result_feed::add_achievement(key, kPlateProgress);
}

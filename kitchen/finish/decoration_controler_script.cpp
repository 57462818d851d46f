/*
 * Runs the cake decoration scene in its menu, free and order modes. on_start picks the grid, cake
 * picture and face layers for the mode. The candy, second-decoration and sprinkle buttons then
 * each arm one way of placing by switching touch areas: cake, cake_collider_sprite, or the
 * controller's own area together with sprinkle_cheak. The flags sv, tv and gv remember the first
 * sprinkle, tray and glass, both to cheer once and to reveal the done button in free mode.
 * judgeIng_scene ends the decorating, and done_ keeps that button from returning.
 */
#include "kitchen/finish/decoration_controler_script.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/kept_objects.h"
#include "core/persistent_keys.h"
#include "core/scene_names.h"
#include "kitchen/finish/decor_moves.h"
#include "kitchen/finish/setting_cake.h"
#include "kitchen/finish/toping_placing_MN.h"
#include "kitchen/prep/cake_selection_script.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/MenuSelection.h"
#include "menus/Menu_order_selection.h"
#include "menus/cakeMainMenu.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/animation.h"
#include "platform/engine/area.h"
#include "platform/engine/button.h"
#include "platform/engine/particles.h"
#include "platform/engine/sound.h"
#include "platform/engine/store.h"
#include "platform/engine/tween.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

namespace {

using decor::show;

// These statics are reached by "Class.field" text instead of through their class, so the strings
// must match the registered names letter for letter.
constexpr const char* kCreamChoice = "creaming_cake_MN.cream_selection_value";
constexpr const char* kHintBlock = "Wating_for_hint_script.popup_value";

// Hiding switches off only the picture and leaves the object active; showing also activates the
// object, in case the scene had it switched off.
void show_hand(const gb::Ref<gb::GameObject>& hand, bool on) {
    if (gb::GameObject* h = hand.get()) {
        if (on) h->set_active(true);
        kitchen::show_picture(*h, on);
    }
}

// Enabled before the restart, so an animation that was switched off plays as well. An empty handle
// or an object without an animation is passed over.
void restart_animation(const gb::Ref<gb::GameObject>& obj) {
    if (gb::GameObject* o = obj.get())
        if (auto* anim = o->get<gb::Animation>()) {
            anim->set_enabled(true);
            anim->restart();
        }
}

void set_choice(const gb::Ref<gb::GameObject>& obj, const std::vector<gb::AssetName>& pictures, int i) {
    if (gb::GameObject* o = obj.get()) decor::set_picture(*o, decor::choice(pictures, i));
}

bool is_mode(int mode) {
    return mainMenuScript::Mode == mode;
}

}  // namespace

void decoration_controler_script::on_start() {
    gb::World& w = world();
    cakeMainMenu::ShowLevelFunc(w);
    show(shear_btn, false);
    toy_sound_cheak = true;
    show(level_failed_panel, false);
    w.input().multi_touch = false;
    show(Left_indicater, true);
    inst = game_object().get_ref<decoration_controler_script>();

    const gb::Ref<gb::GameObject> face[] = {cream, ear, eye, horns, mouth, pattren, pow};
    auto hide_face = [&] {
        for (const auto& layer : face) show(layer, false);
    };
    const int flavour = cake_selection_script::cake_value;
    if (is_mode(mainMenuScript::kMenuMode)) {
        decor::show_menu_score(w, star, fillBar);
        show(Loading_bar, true);
        show(hint_button, true);
        show(cake_image, false);
        if (MenuSelection::chake_shap_cheak == MenuSelection::kWithFace) {
            show(tray, true);
            use_main_grid(mainGrid_MenuMode);
            redraw_face();
            show(dellButton2, true);
        } else {
            show(tray, true);
            use_main_grid(mainGrid_freeMode);
            decor::set_area(trya_free, false);
            // This cake's picture follows the choice made in the creaming step, read by name,
            // while the other modes draw the flavour itself.
            const int made = decor::static_int(w, kCreamChoice, flavour);
            set_choice(cake_image, cakeSprites, made);
            show(dellButton2, true);
            if (gb::GameObject* c = cake_free_mode.get()) {
                kitchen::show_picture(*c, false);
                decor::set_picture(*c, decor::choice(cakeSprites, made));
            }
            show(cake_image, true);
            hide_face();
        }
    } else if (is_mode(mainMenuScript::kFreeMode)) {
        show(Loading_bar, false);
        use_main_grid(mainGrid_freeMode);
        hide_face();
        set_choice(cake_image, cakeSprites, flavour);
        show(cake_image, true);
        // Must come after cake_image is shown: redraw_face ends by setting that picture's
        // visibility itself, and showing it later would put the bare cake back under a chosen
        // cream.
        if (GameManager::Instance().levelNo == kFaceThenDecorateLevel) redraw_face();
        show(tray, true);
        decor::set_area(trya_free, false);
        show(dellButton2, true);
        show(hint_button, false);
    } else if (is_mode(mainMenuScript::kOrderMode)) {
        show(Loading_bar, false);
        show(tray, true);
        use_main_grid(mainGrid_order);
        decor::set_area(cake_collider_sprite, false);
        show(cake_image, false);
        show(hint_button, false);
        show(dellButton2, true);
        set_choice(cake_image, cakeSprites, flavour);
        // Overrides the hiding of cake_image above: the bare cake comes back when no cream was
        // chosen, with the flavour picture set just before.
        redraw_face();
    }
    // Nothing is armed or used at the start. sprinkle_cheak gates the bursts, while sv, gv and tv
    // each stand for a cheer not yet played.
    sprinkle_cheak = cv = sv = gv = tv = false;
    sprinkle_value_wrong = sprinkle_value = true;
    show(next, false);
    // The cake takes no candy until item_selection opens this area.
    decor::set_area(cake, false);
}

// Compares handles, so the argument has to be one of the three mode grids; the other two are
// hidden in the same pass, which keeps two grids from showing at once.
void decoration_controler_script::use_main_grid(const gb::Ref<gb::GameObject>& shown) {
    for (const auto* g : {&mainGrid_order, &mainGrid_freeMode, &mainGrid_MenuMode}) show(*g, *g == shown);
}

// Rebuilds the face from the statics that setting_cake holds, pairing each layer with its picture
// list, its "chosen" flag and its index. A part that was not chosen is hidden and keeps its old
// picture. With ear_ok true and ear_val 2, for example, the ear layer gets choice 2 of ear_sprites
// and is shown.
void decoration_controler_script::redraw_face() {
    // Holds references to the controller's members, not copies, so a Layer must not outlive this
    // call.
    struct Layer {
        const gb::Ref<gb::GameObject>& layer;
        const std::vector<gb::AssetName>& pictures;
        bool chosen;
        int value;
    };
    const Layer layers[] = {
        {cream, cream_sprite, setting_cake::cream_ok, setting_cake::cream_val},
        {ear, ear_sprites, setting_cake::ear_ok, setting_cake::ear_val},
        {eye, eye_sprites, setting_cake::eyes_ok, setting_cake::eyes_val},
        {horns, horns_sprites, setting_cake::horns_ok, setting_cake::horns_val},
        {mouth, mouth_sprites, setting_cake::mouth_ok, setting_cake::mouth_val},
        {pattren, Pattren_sprites, setting_cake::pattren_ok, setting_cake::pattren_val},
        {pow, pow_sprites, setting_cake::paw_ok, setting_cake::paw_val},
    };
    for (const Layer& l : layers) {
        if (l.chosen) set_choice(l.layer, l.pictures, l.value);
        show(l.layer, l.chosen);
    }
    // The cream covers the bare cake.
    show(cake_image, !setting_cake::cream_ok);
}

// The controller's own object carries the area for sprinkle taps. Sprinkles_func switches it on,
// and choosing another kind of decoration switches it off again.
gb::Ref<gb::GameObject> decoration_controler_script::own_area_owner() {
    return game_object().ref();
}

void decoration_controler_script::show_hands(bool on) {
    show_hand(hand, on);
    show_hand(hand1, on);
}

// --- grids and choices

void decoration_controler_script::Selecting_grid(int i) {
    decor::play(choice_sound);
    decor::show_only(_item_grids, i);
    show(Left_indicater, false);
    show(Right_indicater, true);
    restart_animation(Right_indicater);
    show_hands(false);
    decor::set_area(cake, false);
    decor::set_area(cake_collider_sprite, false);
    sprinkle_cheak = false;
    decor::set_area(own_area_owner(), false);
}

// Arms candy placing: only the cake area stays open. The tick is not set here but in Cheak_pass,
// which reads topping_count, so that value has to be stored at the choice.
void decoration_controler_script::item_selection(int i) {
    decor::play(choice_sound);
    cheak_val = topping_count = i;
    // Free mode is left out here and in the other item buttons, because on_frame decides there
    // when the done button appears.
    if (!is_mode(mainMenuScript::kFreeMode)) show(next, true);
    set_choice(Item_to_genrate_object, candy_sprites, i);
    show_hand(hand, true);
    decor::set_area(cake, true);
    decor::set_area(cake_collider_sprite, false);
    sprinkle_cheak = false;
    decor::set_area(own_area_owner(), false);
    show(Right_indicater, false);
}

// Arms the second decorations: cake_collider_sprite opens and cake closes, the reverse of
// item_selection. The tick is set at once, without waiting for a placement.
void decoration_controler_script::Deco2_func(int i) {
    decor::play(choice_sound);
    show(Right_indicater, false);
    if (!is_mode(mainMenuScript::kFreeMode)) show(next, true);
    decor::show_entry(deco1_ticks, i);
    deco2_cheak = i;
    set_choice(Item_to_genrate_object, deco2_sprites, i);
    show_hand(hand1, true);
    decor::set_area(cake_collider_sprite, true);
    decor::set_area(cake, false);
    sprinkle_cheak = false;
    decor::set_area(own_area_owner(), false);
}

// Arms sprinkles: taps now go to the controller's own area, and both other areas are closed so
// that one tap cannot also place a topping. The tick waits for the first burst, which finds its
// entry through particle_no.
void decoration_controler_script::Sprinkles_func(int i) {
    decor::play(choice_sound);
    show(Right_indicater, false);
    show_hand(hand, true);
    decor::set_area(own_area_owner(), true);
    decor::set_area(cake, false);
    decor::set_area(cake_collider_sprite, false);
    sprinkle_cheak = true;
    sprincal_val = particle_no = i;
}

void decoration_controler_script::tray_selection(int i) {
    decor::play(choice_sound);
    // The cheer plays for the first tray only. In free mode tv is also one of the three conditions
    // on_frame waits for.
    if (!tv) {
        decor::play(tray_vo);
        decor::play(particleSound);
        decor::play(win);
        tv = true;
    }
    show(Right_indicater, false);
    if (!is_mode(mainMenuScript::kFreeMode)) show(next, true);
    if (gb::GameObject* t = tray_object.get()) {
        t->set_active(true);
        // Put back at the start of its flight before the animation restarts, so a second choice
        // flies in again instead of starting from where the last one ended.
        t->set_position(kTrayFlyStart);
        decor::set_picture(*t, decor::choice(tray_sprites, i));
    }
    restart_animation(tray_object);
    decor::show_only(tray_ticks, i);
    // Kept for tray_landed, which draws the tray on the table. If another tray is picked during
    // the flight, the landing shows the later one.
    tray_val = i;
    sprinkle_cheak = false;
    decor::set_area(own_area_owner(), false);
}

// Works as tray_selection does, with gv for the first cheer and glass_val for glass_landed.
void decoration_controler_script::Glass_Selectin(int i) {
    decor::play(choice_sound);
    if (!gv) {
        decor::play(glass_vo);
        decor::play(particleSound);
        decor::play(win);
        gv = true;
    }
    show(Right_indicater, false);
    if (!is_mode(mainMenuScript::kFreeMode)) show(next, true);
    decor::show_entry(glass_ticks, i);
    if (gb::GameObject* g = glass_obect.get()) {
        g->set_active(true);
        g->set_position(kGlassFlyStart);
        decor::set_picture(*g, decor::choice(glass_sprites, i));
    }
    restart_animation(glass_obect);
    glass_val = i;
    sprinkle_cheak = false;
    decor::set_area(own_area_owner(), false);
}

void decoration_controler_script::Toy_function(int i) {
    decor::play(choice_sound);
    // Reversed compared with tv and gv: true means the toy has not been greeted yet, which is why
    // on_start sets it to true.
    if (toy_sound_cheak) {
        // The toy has no line of its own: the glass's cheer greets it.
        decor::play(glass_vo);
        decor::play(particleSound);
        decor::play(win);
        toy_sound_cheak = false;
    }
    show(Right_indicater, false);
    if (!is_mode(mainMenuScript::kFreeMode)) show(next, true);
    decor::show_only(toy_ticks, i);
    if (gb::GameObject* t = toy_image.get()) {
        t->set_active(true);
        decor::set_picture(*t, decor::choice(toy_sprites, i));
        if (auto* anim = t->get<gb::Animation>()) {
            anim->set_enabled(true);
            anim->play(kToyState, true);
        }
    }
}

// The flying tray_object and the tray on the table are separate objects; the chosen picture passes
// to the second one here.
void decoration_controler_script::tray_landed() {
    if (gb::GameObject* t = tray.get()) decor::set_picture(*t, decor::choice(tray_sprites, tray_val));
}

void decoration_controler_script::glass_landed() {
    if (gb::GameObject* g = glass.get()) {
        decor::set_picture(*g, decor::choice(glass_sprites, glass_val));
        g->set_active(true);
    }
}

void decoration_controler_script::CROSE() {
    if (gb::GameObject* h = hint.get()) gb::tween::scale(*h, gb::Vec2{0, 0}, kHintCloseSeconds);
    show(canvas, false);
}

// Ticks the candy chosen last, whose index item_selection left in topping_count.
void decoration_controler_script::Cheak_pass() {
    decor::show_entry(candy_ticks, topping_count);
}

void decoration_controler_script::LevelFaildPanel() {
    decor::check_failed(fillBar, level_failed_panel);
}

// --- sprinkle bursts

void decoration_controler_script::on_pointer_pressed(const gb::PointerEvent& event) {
    drop_sprinkle(event);
}

// Drops one burst where the finger pressed, if sprinkles are armed. The new burst is listed both
// here and in the topping placer, so whatever removes one has to clear both lists.
void decoration_controler_script::drop_sprinkle(const gb::PointerEvent& event) {
    gb::World& w = world();
    // With no click sounds the index is 0 and must not be used; the check before playing the sound
    // covers that case.
    const int a = cliks.empty() ? 0 : w.random().range(0, static_cast<int>(cliks.size()));
    // Comes before the armed check, so any press reaching this script clears the hint hand.
    show_hand(hand, false);
    if (!sprinkle_cheak) return;
    if (!sv) {
        decor::play(sprinkle_vo);
        decor::play(particleSound);
        decor::play(win);
        sv = true;
    }
    decor::show_entry(sprinkles_ticks, particle_no);
    // An index outside the templates drops nothing: with three templates, 0 to 2 pass and 3
    // returns here. The negative test comes before the cast to an unsigned type.
    if (sprincal_val < 0 || static_cast<size_t>(sprincal_val) >= Particles.size()) return;
    gb::GameObject* original = Particles[static_cast<size_t>(sprincal_val)].get();
    if (!original) return;
    gb::GameObject& burst = w.instantiate(*original);
    // Where the finger tapped, so every tap adds sprinkles where the child sees it.
    gb::Vec3 at = burst.world_position();
    // Only x and y come from the tap; z stays that of the template, which keeps the burst at its
    // intended depth.
    burst.set_world_position({event.world.x, event.world.y, at.z});
    burst.set_active(true);
    if (!cliks.empty()) decor::play(cliks[static_cast<size_t>(a)]);

    const bool menu = is_mode(mainMenuScript::kMenuMode);
    gb::GameObject* holder = is_mode(mainMenuScript::kFreeMode) ? trya_free.get()
                                                                 : cake_collider_sprite_withOrder.get();
    if (holder) burst.set_parent(holder, true);
    // Set after the parenting, so the burst ends with scale 1 whichever holder it was given.
    burst.set_scale({1, 1, 1});
    toping_placing_MN* placer = toping_placing_MN::_instance.get();
    if (placer) placer->prefab_list.push_back(burst.ref());
    sprinkles_list.push_back(burst.ref());
    activesprinkle = genrated_particle = burst.ref();
    if (menu) {
        if (MenuSelection::chake_shap_cheak == MenuSelection::kWithoutFace) {
            show(cake_image, true);
            // Judged once it is on the cake, so the check sees this burst.
            if (placer) placer->Cheak_1();
        }
        LevelFaildPanel();
    }
    // Handles of bursts that are already gone are dropped first, so that the limit counts living
    // ones only.
    std::erase_if(sprinkles_list, [](const gb::Ref<gb::GameObject>& r) { return r.get() == nullptr; });
    // Keeps at most kMaxSprinkles bursts, removing from the front, where the oldest are: the 101st
    // burst costs the first one its place.
    while (sprinkles_list.size() > static_cast<size_t>(kMaxSprinkles)) {
        // Fetched before the erase, which destroys the handle it comes from.
        gb::GameObject* oldest = sprinkles_list.front().get();
        sprinkles_list.erase(sprinkles_list.begin());
        if (!oldest) continue;
        // The placer has to let go while the object still exists, so this precedes the destroy.
        if (placer) placer->forget(*oldest);
        w.destroy(*oldest);
    }
}

// Removes the entry without destroying the object, which is left to the caller.
void decoration_controler_script::forget_sprinkle(const gb::GameObject& piece) {
    std::erase_if(sprinkles_list, [&](const gb::Ref<gb::GameObject>& r) { return r.get() == &piece; });
}

// In free mode the done button appears once a sprinkle, a tray and a glass have all been used, in
// any order. Those flags stay true afterwards, so without done_ the button would return on the
// frame after judgeIng_scene hides it.
void decoration_controler_script::on_frame() {
    if (is_mode(mainMenuScript::kFreeMode) && sv && tv && gv)
        if (gb::GameObject* n = next.get(); n && !n->active_self() && !done_) n->set_active(true);
}

// --- done

void decoration_controler_script::judgeIng_scene() {
    gb::World& w = world();
    done_ = true;
    auto disable_next_button = [&] {
        if (gb::GameObject* n = next.get())
            if (auto* b = n->get<gb::Button>()) b->interactable = false;
    };
    if (is_mode(mainMenuScript::kFreeMode)) {
        show(tap_to_eat, true);
        GameManager::Instance().is_active = true;
        for (const auto* area : {&deco2, &cake_collider_sprite, &cake_free_mode, &cake}) decor::set_area(*area, false);
        // No grid has the index -1, so none is left open.
        decor::show_only(_item_grids, -1);
        show(tray, true);
        decor::set_area(panle, false);
        decor::set_area(own_area_owner(), false);
        for (const auto* g : {&mainGrid_order, &mainGrid_freeMode, &mainGrid_MenuMode, &DellBatton, &dellButton2})
            show(*g, false);
        disable_next_button();
        decor::play(next_sound);
        show(next, false);
        show(levelCOmpleteparticle, true);
        decor::play_particles(levelCOmpleteparticle);
        show(Right_indicater, false);
    } else if (is_mode(mainMenuScript::kOrderMode)) {
        show(next, false);
        show(Loading, true);
        decor::set_area(deco2, false);
        disable_next_button();
        GameManager::Instance().is_active = false;
        show(coin_panle, false);
        show(eat_agin, false);
        decor::play(next_sound);
        // The decorated cake goes on to the judges.
        if (gb::GameObject* t = tray.get()) {
            // The name is what After_eat_next looks for when it removes the tray. Naming and
            // keeping both come before the load, which would otherwise take the tray away with the
            // old scene.
            t->set_name(kept::tray_with_order);
            w.keep_across_loads(*t);
        }
        w.scenes().load(scene::FinalScene);
    } else if (is_mode(mainMenuScript::kMenuMode)) {
        decor::set_static(w, kHintBlock, "1");
        show(next, false);
        for (const auto* area : {&deco2, &cake, &cake_free_mode}) decor::set_area(*area, false);
        disable_next_button();
        if (MenuSelection::chake_shap_cheak == MenuSelection::kWithFace) {
            show(cake_image, false);
            show(tray, true);
            decor::set_area(tray, true);
        } else {
            show(shear_btn, true);
            decor::set_area(free_mode_tray, true);
        }
        decor::play(next_sound);
        rate_menu_cake();
    }
}

// Turns the order points into a score and picks the banner. Points of 0.756 give 7.56 and show
// Exelent. The limits are strict: 0.7 gives exactly 7 and shows good, 0.4 gives 4 and shows fair,
// and 0 shows levelComplete with no banner.
void decoration_controler_script::rate_menu_cake() {
    // Two decimals, halves to even.
    const double tenths = static_cast<double>(Menu_order_selection::Menu_order_points) * 10.0;
    menu_points = static_cast<float>(std::nearbyint(tenths * 100.0) / 100.0);
    show(Right_indicater, false);
    decor::show_only(_item_grids, -1);
    for (const auto* g : {&mainGrid_order, &mainGrid_freeMode, &mainGrid_MenuMode, &DellBatton, &dellButton2})
        show(*g, false);
    show(levelComplete, true);
    if (menu_points > 7) {
        decor::play(you_have_done_sound);
        show(Exelent, true);
        restart_animation(Exelent);
    } else if (menu_points > 4) {
        decor::play(hummm_sound);
        show(good, true);
        restart_animation(good);
    } else if (menu_points > 0) {
        decor::play(thant_was_ok_sound);
        show(fair, true);
        restart_animation(fair);
    }
}

// Closes the level after the cake is eaten. A tray kept across loads does not go away with its
// scene, so it is destroyed by name here. The finished level is stored before the reward sequence
// starts, so the record does not depend on the sequence reaching its end.
void decoration_controler_script::After_eat_next() {
    gb::World& w = world();
    w.store().set_int(keys::firstTime, 1);
    w.destroy_by_name(kept::tray_with_order);
    show(tap_to_eat, false);
    show(eat_agin, false);
    decor::play_particles(ShinyParticle);
    decor::store_level_done(w);
    start_sequence(level_complete());
}

// Runs as a sequence: the co_await holds back the complete panel until the star reward has
// finished.
gb::Task decoration_controler_script::level_complete() {
    // The big coins come before the panel, where the scene has them.
    co_await decor::reward_stars_then_shower(world(), StarToShow, coin_panle);
    show(levelCompletePanle_levelBased, true);
    show(ShinyParticle, true);
    decor::play_particles(ShinyParticle);
}

// When leave_recipe_cake returns true, the way back is already handled and only the loading canvas
// is needed. Otherwise the level list is opened through the loader.
void decoration_controler_script::GoBackToSelection() {
    // The list of a recipe cake is the recipe menu.
    if (decor::leave_recipe_cake(world(), loadingHandeler_Vorn)) {
        show(loadingCanvace, true);
        return;
    }
    world().store().set_int(keys::showlevel, 0);
    show(loadingCanvace, true);
    decor::open_loader(world(), loadingHandeler_Vorn, scene::levelSelecion);
}

void decoration_controler_script::GoToNextLevel() {
    // If no next level is opened, the child goes back to the list instead of staying on a finished
    // cake.
    if (!decor::open_next_level(world(), loadingHandeler_Vorn, loadingCanvace, kLevelListFrom)) GoBackToSelection();
}

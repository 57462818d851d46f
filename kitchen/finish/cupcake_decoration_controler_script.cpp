/*
 * Runs the decorating step by switching between two touch areas. A candy or cone choice turns on
 * the shown cupcake's area, where the placing script copies the piece; a sprinkle choice turns on
 * this object's own area, and presses land here as bursts. Picking a grid turns both off until an
 * item is chosen. Pieces and bursts share prefab_list, in order of creation, which is what the
 * delete button walks back through. The placing and plate scripts reach this state through _inst,
 * which on_start sets.
 */
#include "kitchen/finish/cupcake_decoration_controler_script.h"

#include <algorithm>

#include "achievements/AchievementUpdater.h"
#include "achievements/achievement_keys.h"
#include "core/scene_names.h"
#include "kitchen/finish/cupcake_cup_selection_script.h"
#include "kitchen/finish/cupcake_toping_placing_MN.h"
#include "kitchen/finish/decor_moves.h"
#include "kitchen/finish/finish_moves.h"
#include "kitchen/prep/cup_cake_selection_MN.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/menu_click.h"
#include "platform/engine/tween.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

void cupcake_decoration_controler_script::describe(gb::Describe<cupcake_decoration_controler_script>& d) {
    using C = cupcake_decoration_controler_script;
    d.field("_item_grids", &C::_item_grids)
        .field("candy_sprites", &C::candy_sprites)
        .field("deco2_sprites", &C::deco2_sprites)
        .field("cupup_sprites", &C::cupup_sprites)
        .field("Item_to_genrate_object", &C::Item_to_genrate_object)
        .field("hand", &C::hand)
        .field("hand1", &C::hand1)
        .field("cake", &C::cake)
        .field("cake_image", &C::cake_image)
        .field("tray", &C::tray)
        .field("cupup", &C::cupup)
        .field("hint", &C::hint)
        .field("canvas", &C::canvas)
        .field("Particles", &C::Particles)
        .field("cupcakes", &C::cupcakes)
        .field("deco_vo", &C::deco_vo)
        .field("sprinkle_vo", &C::sprinkle_vo)
        .field("cone_vo", &C::cone_vo)
        .field("winParticle", &C::winParticle)
        .method("Selecting_grid", &C::Selecting_grid)
        .method("candy_selection", &C::candy_selection)
        .method("cone_selection", &C::cone_selection)
        .method("Sprinkles_func", &C::Sprinkles_func)
        .method("Crose", &C::Crose)
        .method("Home", &C::Home)
        .method("Destbine", &C::Destbine);
}

// Null when the index is outside the list or the entry is empty. on_start has already pulled a bad
// index back to 0, so afterwards an empty list or an empty entry is what callers have to guard
// against.
gb::GameObject* cupcake_decoration_controler_script::shown_cupcake() const {
    const int i = cup_cake_selection_MN::cupCake_value;
    if (i < 0 || static_cast<size_t>(i) >= cupcakes.size()) return nullptr;
    return cupcakes[static_cast<size_t>(i)].get();
}

void cupcake_decoration_controler_script::on_start() {
    if (gb::GameObject* h = hint.get()) gb::tween::scale(*h, gb::Vec2{1, 1}, 0.5);
    finish::set_active(canvas, true);
    // The three voice flags start cleared, so each kind of decoration speaks again on its first
    // use in this run of the step.
    sprinkle_cheak = dv_cheak = sv_cheak = cv_cheak = false;
    _inst = gb::Ref<cupcake_decoration_controler_script>(
        std::static_pointer_cast<cupcake_decoration_controler_script>(shared_from_this()));
    // A cream outside the table shows the first cupcake rather than none.
    if (cup_cake_selection_MN::cupCake_value < 0 ||
        static_cast<size_t>(cup_cake_selection_MN::cupCake_value) >= cupcakes.size())
        cup_cake_selection_MN::cupCake_value = 0;
    decor::show_only(cupcakes, cup_cake_selection_MN::cupCake_value);
    // The cupcake becomes a child of the tray, the same parent the bursts and placed pieces get,
    // so moving or scaling the tray carries the whole decorated cake.
    if (gb::GameObject* shown = shown_cupcake())
        if (gb::GameObject* t = tray.get()) shown->set_parent(t, true);
    finish::set_picture(cupup, finish::pick(cupup_sprites, cupcake_cup_selection_script::cup_val));
    // Both areas start off: a touch on the cake does nothing until an item has been chosen.
    set_cupcake_area(false);
    set_own_area(false);
}

// The handle is cleared only while it still points here. If another controller has registered
// itself in the meantime, its entry must survive this one's end.
void cupcake_decoration_controler_script::on_destroyed() {
    if (_inst.get() == this) _inst.reset();
}

void cupcake_decoration_controler_script::set_cupcake_area(bool on) {
    if (gb::GameObject* c = shown_cupcake()) kitchen::set_touchable(*c, on);
}

void cupcake_decoration_controler_script::set_own_area(bool on) {
    kitchen::set_touchable(game_object(), on);
}

void cupcake_decoration_controler_script::Crose() {
    menu_click(world());
    if (gb::GameObject* h = hint.get()) gb::tween::scale(*h, gb::Vec2{0, 0}, 0.5);
    finish::set_active(canvas, false);
}

// Changing the grid also drops the current choice. With both areas off and sprinkle_cheak false,
// the last item cannot be placed while the child looks through the new grid.
void cupcake_decoration_controler_script::Selecting_grid(int i) {
    decor::show_only(_item_grids, i);
    finish::show_hint(hand, false);
    finish::show_hint(hand1, false);
    set_cupcake_area(false);
    sprinkle_cheak = false;
    set_own_area(false);
}

// Shared by candies and cones. The caller passes its own flag as `said` by reference, so the first
// candy and the first cone each get their voice line, and later choices of that kind stay quiet.
void cupcake_decoration_controler_script::choose_item(const std::vector<gb::AssetName>& pictures, int i, bool& said,
                                                      gb::Ref<gb::SoundSource>& vo) {
    const std::string picture = finish::pick(pictures, i);
    // An index without a picture leaves everything as it was, including the item chosen before.
    if (picture.empty()) return;
    finish::set_picture(Item_to_genrate_object, picture);
    set_cupcake_area(true);
    finish::show_hint(hand, true);
    cheak_val = i;
    // Leaves sprinkle mode, otherwise a press reaching this object would still make a burst beside
    // the chosen piece.
    sprinkle_cheak = false;
    set_own_area(false);
    if (!said) {
        said = true;
        finish::play(vo);
    }
}

void cupcake_decoration_controler_script::candy_selection(int i) {
    choose_item(candy_sprites, i, dv_cheak, deco_vo);
}

void cupcake_decoration_controler_script::cone_selection(int i) {
    choose_item(deco2_sprites, i, cv_cheak, cone_vo);
}

// The range check here is the one on_pointer_pressed relies on: it indexes Particles with
// sprincal_val directly. A bad index returns before anything changes, so the earlier choice stays
// in force.
void cupcake_decoration_controler_script::Sprinkles_func(int i) {
    if (i < 0 || static_cast<size_t>(i) >= Particles.size()) return;
    set_own_area(true);
    set_cupcake_area(false);
    sprinkle_cheak = true;
    sprincal_val = i;
}

// Forgets pieces that were destroyed elsewhere. Both lists are swept together because a burst is
// entered in both.
void cupcake_decoration_controler_script::drop_gone() {
    auto gone = [](const gb::Ref<gb::GameObject>& r) { return r.get() == nullptr || r.get()->destroyed(); };
    std::erase_if(sprinkles_list, gone);
    std::erase_if(prefab_list, gone);
}

void cupcake_decoration_controler_script::on_pointer_pressed(const gb::PointerEvent&) {
    if (!sprinkle_cheak) return;
    gb::GameObject* original = Particles[static_cast<size_t>(sprincal_val)].get();
    if (!original) return;
    // The counter is shared with the candies and cones, so whatever is placed later is drawn above
    // what is already there, whichever kind it is.
    ++cupcake_toping_placing_MN::count;
    gb::GameObject& burst = world().instantiate(*original, tray.get());
    burst.set_active(true);
    burst.set_scale({1, 1, 1});
    if (auto* s = burst.get<gb::Sprite>()) s->order = cupcake_toping_placing_MN::count;
    genrated_particle = burst.ref();
    sprinkles_list.push_back(burst.ref());
    prefab_list.push_back(burst.ref());
    if (AchievementUpdater* a = AchievementUpdater::Instance.get())
        a->AddQuietly(achievement_keys::DecorationsPlaced, 1);
    if (!sv_cheak) {
        sv_cheak = true;
        finish::play(sprinkle_vo);
        finish::play(winParticle);
    }
    // Dead entries go before the count is taken, so that only living bursts use up the cap.
    drop_gone();
    // The cap keeps the oldest bursts from piling up; both lists lose them together.
    while (sprinkles_list.size() > kMaxSprinkles) {
        // With 100 bursts on the cake, the next press makes 101: the front entry, the oldest,
        // leaves both lists and is destroyed, and 100 remain. Candies and cones are not in
        // sprinkles_list and do not count.
        gb::GameObject* oldest = sprinkles_list.front().get();
        sprinkles_list.erase(sprinkles_list.begin());
        std::erase_if(prefab_list, [&](const gb::Ref<gb::GameObject>& r) { return r.get() == oldest; });
        if (oldest) world().destroy(*oldest);
    }
}

void cupcake_decoration_controler_script::Destbine() {
    menu_click(world());
    // Sweeping first makes the last entry a living piece, so one tap takes back something visible
    // instead of being spent on a stale handle.
    drop_gone();
    if (prefab_list.empty()) return;
    gb::GameObject* last = prefab_list.back().get();
    prefab_list.pop_back();
    // The sprinkle list loses the piece only when the piece was a sprinkle burst.
    std::erase_if(sprinkles_list, [&](const gb::Ref<gb::GameObject>& r) { return r.get() == last; });
    if (last) world().destroy(*last);
}

void cupcake_decoration_controler_script::Home() {
    menu_click(world());
    world().scenes().load(scene::cupcake_selection);
}

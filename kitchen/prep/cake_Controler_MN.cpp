/*
 * Drives the mixing counter from its set-up to the change of scene. on_created claims Instance and
 * lays the screen out for mainMenuScript::Mode; the sequences and button handlers are bound by
 * name in describe. In menu mode Adding_flour opens the way to the fruit plate,
 * Furite_Plate_button slides the panel in, ISOk_func arms it, and Next_furite_plate brings out the
 * fruit chosen there. In free and order mode the fruit becomes available straight after the flour.
 */
#include "kitchen/prep/cake_Controler_MN.h"

#include <iterator>

#include "core/GameManager.h"
#include "core/scene_names.h"
#include "kitchen/prep/FuriteSelection.h"
#include "kitchen/prep/cake_selection_script.h"
#include "kitchen/prep/cake_steps.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/Menu_order_selection.h"
#include "menus/cakeMainMenu.h"
#include "menus/menu_click.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/animation.h"
#include "platform/engine/sound.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

namespace {

using kitchen::play_particles;
using kitchen::play_sound;
using kitchen::set_shown;
using kitchen::stop_particles;

using kitchen::grow;
using kitchen::move_local;
using kitchen::rotate_local;
using kitchen::set_picture;
using kitchen::set_tappable;
using kitchen::show_picture;

bool in_mode(int mode) {
    return mainMenuScript::Mode == mode;
}

}  // namespace

// Other code reaches these members by string: Drag_MN looks up "fruit_hand", Spaceship names
// "Adding_item" and "Adding_suger", and Furite_Plate_button invokes "ISOk_func". A changed name
// breaks such a link without a compile error.
void cake_Controler_MN::describe(gb::Describe<cake_Controler_MN>& d) {
    using C = cake_Controler_MN;
    describe_counter(d);
    d.field("FuritePanle", &C::FuritePanle)
        .field("panle_furit", &C::panle_furit)
        .field("fruit_hand", &C::fruit_hand)
        .field("hand_palte", &C::hand_palte)
        .field("Loading_bar", &C::Loading_bar)
        .field("FillBar", &C::FillBar)
        .field("star", &C::star)
        .field("hint_button", &C::hint_button)
        .field("retray", &C::retray)
        .field("next_fruite", &C::next_fruite)
        .field("loading", &C::loading)
        .field("coin_panle", &C::coin_panle)
        .field("add_fruite_sound", &C::add_fruite_sound)
        .method("Adding_item", &C::Adding_item)
        .method("Adding_suger", &C::Adding_suger)
        .method("Adding_flour", &C::Adding_flour)
        .method("After_Fruite", &C::After_Fruite)
        .method("Making_scene", &C::Making_scene)
        .method("Next", &C::Next)
        .method("Furite_Plate_button", &C::Furite_Plate_button)
        .method("ISOk_func", &C::ISOk_func)
        .method("Next_furite_plate", &C::Next_furite_plate)
        .method("Rest_fruite", &C::Rest_fruite);
}

void cake_Controler_MN::on_created() {
    gb::World& w = world();
    // A second controller removes its own object and returns before touching Instance or star_pos,
    // so the live one keeps its state.
    if (cake_Controler_MN* live = Instance.get(); live && live != this) {
        w.destroy(game_object());
        return;
    }
    Instance = gb::Ref<cake_Controler_MN>(std::static_pointer_cast<cake_Controler_MN>(shared_from_this()));

    // star_pos is static and would otherwise carry the faults of an earlier screen into this one.
    star_pos = kStarStart;
    cakeMainMenu::ShowLevelFunc(w);
    if (gb::GameObject* s = star.get()) s->set_position(kStarPlace);
    w.input().multi_touch = false;
    set_shown(retray, false);
    set_shown(next_fruite, false);
    set_up_for_mode();
}

void cake_Controler_MN::set_up_for_mode() {
    if (in_mode(mainMenuScript::kFreeMode)) {
        set_shown(furite, true);
        set_tappable(fruitPlate, false);
        const int level = GameManager::Instance().levelNo;
        // Level 18 gives row 0 and level 21 gives row 3, which is picture 1. Levels outside 18 to
        // 23 leave the fruit pictures as they are.
        const int row = level - kFirstFruitLevel;
        if (row >= 0 && row < static_cast<int>(std::size(kLevelFruit))) show_fruit_picture(kLevelFruit[row]);
        set_shown(Loading_bar, false);
        set_shown(hint_button, false);
    }
    const int flavour = cake_selection_script::cake_value;
    // A flavour outside the picture list leaves im unchanged.
    if (flavour >= 0 && static_cast<size_t>(flavour) < fruite_sprites.size())
        set_picture(im, fruite_sprites[static_cast<size_t>(flavour)].name);
    if (in_mode(mainMenuScript::kMenuMode)) {
        set_shown(Loading_bar, true);
        set_shown(furite, false);
        if (gb::UiImage* fill = FillBar.get()) fill->fill_amount = Menu_order_selection::Menu_order_points;
        set_shown(hint_button, true);
    }
    if (in_mode(mainMenuScript::kOrderMode)) {
        set_shown(furite, true);
        set_tappable(fruitPlate, false);
        // In order mode the cake's flavour also picks the fruit, from the same picture list.
        show_fruit_picture(flavour);
        set_shown(Loading_bar, false);
        set_shown(hint_button, false);
    }
}

// The two pictures change together, so the fruit that is dropped matches the one that appears in
// the bowl. An index outside the list changes neither.
void cake_Controler_MN::show_fruit_picture(int i) {
    if (i < 0 || static_cast<size_t>(i) >= fruite_sprites.size()) return;
    const std::string& picture = fruite_sprites[static_cast<size_t>(i)].name;
    set_picture(furite, picture);
    set_picture(fruite_in_bowl, picture);
}

void cake_Controler_MN::on_start() {
    set_shown(FuritePanle, false);
    cheak = false;
    touch_cheak = false;
    ratation_cheak = true;
}

void cake_Controler_MN::on_destroyed() {
    // The duplicate that on_created destroys is not the one in Instance, so its end must not clear
    // the live reference.
    if (Instance.get() == this) Instance.reset();
}

gb::Task cake_Controler_MN::Adding_item() {
    return pour_milk(world(), {.carton_leaves_touch = true, .settle_seconds = 1.0, .ends_tilt = false});
}

gb::Task cake_Controler_MN::Adding_suger() {
    // touch_cheak stays set: no prop that reads it is left
    return pour_sugar(world(), &PourFlags::cheak);
}

gb::Task cake_Controler_MN::Adding_flour() {
    // A call that first_time turns down ends here, before anything is poured.
    if (!first_time(flour_poured_)) co_return;
    co_await pour_flour(world(), 3.0, 3.0);

    play_sound(fruitPlate);
    if (in_mode(mainMenuScript::kOrderMode) || in_mode(mainMenuScript::kFreeMode)) play_sound(add_fruite_sound);
    // In menu mode the fruit is still to be chosen, so the plate becomes the button that opens the
    // panel. In the other modes set_up_for_mode has already shown the fruit, and it can be used
    // directly.
    if (in_mode(mainMenuScript::kMenuMode)) {
        show_picture(fruit_hand, true);
        set_tappable(fruitPlate, true);
        kitchen::enable_animation(fruitPlate);
    } else {
        kitchen::make_available(furite);
    }
}

gb::Task cake_Controler_MN::After_Fruite() {
    if (!first_time(mixer_called_)) co_return;
    co_await bring_mixer();

    // FuriteSelection turns this hand on when something touches the panel's plate; it is put away
    // once the mixer has come in.
    kitchen::enable_animation(hand_palte, false);
    show_picture(hand_palte, false);
    show_picture(hand2, true);
    // From here on the bowl is the thing to drag, with hand2 as the hint.
    if (gb::GameObject* b = bowl.get()) kitchen::add_cake_drag_script(*b);
}

gb::Task cake_Controler_MN::Making_scene() {
    co_await gb::wait(0.5);
    // Pairs each prop, as a pointer to member, with its place on the counter; the row order is the
    // order of arrival.
    const struct {
        gb::Ref<gb::GameObject> cake_Controler_MN::*prop;
        gb::Vec3 place;
    } arrivals[] = {
        {&cake_Controler_MN::flour, {-327, 92, 0}},        {&cake_Controler_MN::suger, {-220, -200, 0}},
        {&cake_Controler_MN::butter_holder, {-462, -151, 0}}, {&cake_Controler_MN::eggs_holder, {440, -220, 0}},
        {&cake_Controler_MN::fruitPlate, {529, -85, 0}},   {&cake_Controler_MN::Milk, {470, 140, 0}},
    };
    // Starts are 0.5 s apart and a slide lasts 0.5 s, so one prop stops as the next sets off. The
    // first leaves at 0.5 s and the sixth at 3.0 s.
    for (size_t i = 0; i < std::size(arrivals); ++i) {
        if (i > 0) co_await gb::wait(0.5);
        move_local(this->*arrivals[i].prop, arrivals[i].place, 0.5).ease(gb::Ease::Linear);
    }
    // Nothing waits for the last slide, so this sound starts together with it.
    if (auto* own = game_object().get<gb::SoundSource>()) own->play();
}

void cake_Controler_MN::Next() {
    menu_click(world());
    set_shown(coin_panle, false);
    set_shown(loading, true);
    // A step that does not exist yet must not leave the child under the
    // loading panel: the screen stays as it was, with its home button.
    if (!world().scenes().load(scene::cake_baking)) set_shown(loading, false);
}

void cake_Controler_MN::Furite_Plate_button() {
    if (!in_mode(mainMenuScript::kMenuMode)) return;
    menu_click(world());
    set_shown(FuritePanle, true);
    show_picture(fruit_hand, false);
    set_tappable(fruitPlate, false);
    kitchen::enable_animation(fruitPlate, false);
    move_local(panle_furit, kPanelOpen, kPanelSlide);
    // The slide takes 1.0 s and this waits 1.5 s, so arm puts the fruits back on a shelf that has
    // stopped moving.
    invoke("ISOk_func", kPanelArm);
}

void cake_Controler_MN::ISOk_func() {
    if (FuriteSelection* panel = FuriteSelection::inst.get()) panel->arm();
    kitchen::play_named_sound(world(), kFruitSound);
    // In menu mode this does nothing until a fruit is chosen; FuriteSelection calls it again when
    // one lands on the plate.
    Next_furite_plate();
}

void cake_Controler_MN::Next_furite_plate() {
    if (FuriteSelection::Furite_no < 0) return;
    // In menu mode the fruit is the one the child put on the panel's plate;
    // until one is chosen there is nothing to drop into the bowl.
    if (in_mode(mainMenuScript::kMenuMode)) {
        const FuriteSelection* panel = FuriteSelection::inst.get();
        if (!panel || !panel->chosen()) return;
        show_fruit_picture(FuriteSelection::Furite_no);
    }
    set_shown(furite, true);
    show_picture(furite, true);
    // The panel's own fruit table belongs to the levels; a menu game keeps the child's fruit.
    if (in_mode(mainMenuScript::kFreeMode)) {
        // Here the row is itself the picture index, so level 19 shows picture 1. Level 21 gives
        // row 3, past this table, and keeps the picture from set_up_for_mode.
        const int row = GameManager::Instance().levelNo - kFirstFruitLevel;
        if (row >= 0 && row < kPanelFruitLevels) show_fruit_picture(row);
    }
    kitchen::make_available(furite);
    set_tappable(fruitPlate, false);
}

// Takes back what Next_furite_plate did: the fruit is hidden again and can no longer be used.
void cake_Controler_MN::Rest_fruite() {
    if (FuriteSelection::Furite_no < 0) return;
    set_shown(furite, false);
    show_fruit_picture(FuriteSelection::Furite_no);
    if (gb::GameObject* f = furite.get()) kitchen::make_unavailable(*f);
    // The plate button stays off because a reset leaves the panel open for the next choice.
    set_tappable(fruitPlate, false);
}

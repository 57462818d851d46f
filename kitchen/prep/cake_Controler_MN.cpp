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

// The picture of a world or UI visual on the object.
void set_picture(const gb::Ref<gb::GameObject>& obj, const std::string& picture) {
    gb::GameObject* o = obj.get();
    if (!o || picture.empty()) return;
    for (auto* s : o->get_all<gb::Sprite>()) s->picture = picture;
    for (auto* i : o->get_all<gb::UiImage>()) i->picture = picture;
}

void show_picture(const gb::Ref<gb::GameObject>& obj, bool shown) {
    if (gb::GameObject* o = obj.get()) kitchen::show_picture(*o, shown);
}

void set_tappable(const gb::Ref<gb::GameObject>& obj, bool on) {
    if (gb::GameObject* o = obj.get()) kitchen::set_tappable(*o, on);
}

gb::Tween move_local(const gb::Ref<gb::GameObject>& obj, gb::Vec3 to, double seconds) {
    if (gb::GameObject* o = obj.get()) return gb::tween::move_local(*o, to, seconds);
    return {};
}

gb::Tween rotate_local(const gb::Ref<gb::GameObject>& obj, float degrees, double seconds) {
    if (gb::GameObject* o = obj.get()) return gb::tween::rotate_local(*o, degrees, seconds);
    return {};
}

gb::Tween grow(const gb::Ref<gb::GameObject>& obj, float to, double seconds) {
    if (gb::GameObject* o = obj.get()) return gb::tween::scale(*o, gb::Vec2{to, to}, seconds);
    return {};
}

bool in_mode(int mode) {
    return mainMenuScript::Mode == mode;
}

}  // namespace

void cake_Controler_MN::describe(gb::Describe<cake_Controler_MN>& d) {
    using C = cake_Controler_MN;
    d.field("Milk", &C::Milk)
        .field("suger", &C::suger)
        .field("eggs_holder", &C::eggs_holder)
        .field("butter_holder", &C::butter_holder)
        .field("butter", &C::butter)
        .field("flour", &C::flour)
        .field("flour_spone", &C::flour_spone)
        .field("spone_suger", &C::spone_suger)
        .field("milk_in_bowl", &C::milk_in_bowl)
        .field("suger_in_bowl", &C::suger_in_bowl)
        .field("flour_in_bowl", &C::flour_in_bowl)
        .field("fruite_in_bowl", &C::fruite_in_bowl)
        .field("Milk_powder", &C::Milk_powder)
        .field("hand", &C::hand)
        .field("hand2", &C::hand2)
        .field("rotation_icon", &C::rotation_icon)
        .field("belander", &C::belander)
        .field("bowl", &C::bowl)
        .field("fruitPlate", &C::fruitPlate)
        .field("furite", &C::furite)
        .field("FuritePanle", &C::FuritePanle)
        .field("panle_furit", &C::panle_furit)
        .field("fruit_hand", &C::fruit_hand)
        .field("hand_palte", &C::hand_palte)
        .field("im", &C::im)
        .field("fruite_sprites", &C::fruite_sprites)
        .field("sugerParticles", &C::sugerParticles)
        .field("flour_particle", &C::flour_particle)
        .field("milk_particles", &C::milk_particles)
        .field("level_complete", &C::level_complete)
        .field("Next_btn", &C::Next_btn)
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
    if (cake_Controler_MN* live = Instance.get(); live && live != this) {
        w.destroy(game_object());
        return;
    }
    Instance = gb::Ref<cake_Controler_MN>(std::static_pointer_cast<cake_Controler_MN>(shared_from_this()));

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
        const int row = level - kFirstFruitLevel;
        if (row >= 0 && row < static_cast<int>(std::size(kLevelFruit))) show_fruit_picture(kLevelFruit[row]);
        set_shown(Loading_bar, false);
        set_shown(hint_button, false);
    }
    const int flavour = cake_selection_script::cake_value;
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
        show_fruit_picture(flavour);
        set_shown(Loading_bar, false);
        set_shown(hint_button, false);
    }
}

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
    if (Instance.get() == this) Instance.reset();
}

gb::Task cake_Controler_MN::Adding_item() {
    if (cheak && !touch_cheak) co_return;
    if (milk_poured_) co_return;  // a second tap or tilt during the pour pours nothing more
    milk_poured_ = true;
    rotate_local(Milk, kPourAngle, 0.1);
    co_await gb::wait(0.2);

    play_particles(milk_particles);
    if (gb::GameObject* m = Milk.get()) kitchen::set_touchable(*m, false);
    kitchen::play_named_sound(world(), kMilkSound);
    show_picture(rotation_icon, false);
    co_await gb::wait(1.0);

    grow(milk_in_bowl, 1, 2.0);
    stop_particles(milk_particles);
    co_await gb::wait(1.0);

    kitchen::stop_named_sound(world(), kMilkSound);
    show_picture(Milk_powder, false);
    move_local(Milk, {kOutOfView, 0, 0}, 1.0);
    rotate_local(Milk, 0, 0.1);
    if (gb::GameObject* b = butter.get()) kitchen::make_available(*b);
    touch_cheak = false;
    play_sound(butter_holder);
}

gb::Task cake_Controler_MN::Adding_suger() {
    if (cheak && !touch_cheak) co_return;
    if (sugar_poured_) co_return;
    sugar_poured_ = true;
    rotate_local(suger, kPourAngle, 0.1);
    play_particles(sugerParticles);
    kitchen::play_named_sound(world(), kSugarSound);
    show_picture(Milk_powder, true);
    show_picture(rotation_icon, false);
    grow(suger_in_bowl, 1, 6.0);
    co_await gb::wait(2.0);

    stop_particles(sugerParticles);
    kitchen::stop_named_sound(world(), kSugarSound);
    move_local(suger, {kOutOfView, 0, 0}, 1.0);
    rotate_local(suger, 0, 0.1);
    if (gb::GameObject* s = flour_spone.get()) kitchen::make_available(*s);
    cheak = false;  // touch_cheak stays set: no prop that reads it is left
    play_sound(suger);
}

gb::Task cake_Controler_MN::Adding_flour() {
    if (flour_poured_) co_return;
    flour_poured_ = true;
    play_particles(flour_particle);
    grow(spone_suger, 0.5f, 3.0);
    kitchen::play_named_sound(world(), kSugarSound);
    co_await gb::wait(1.0);

    show_picture(flour_in_bowl, true);
    grow(flour_in_bowl, 1, 3.0);
    co_await gb::wait(1.0);

    stop_particles(flour_particle);
    kitchen::stop_named_sound(world(), kSugarSound);
    move_local(flour, {kOutOfView, 0, 0}, 0.5);
    co_await gb::wait(0.5);

    play_sound(fruitPlate);
    if (in_mode(mainMenuScript::kOrderMode) || in_mode(mainMenuScript::kFreeMode)) play_sound(add_fruite_sound);
    if (in_mode(mainMenuScript::kMenuMode)) {
        show_picture(fruit_hand, true);
        set_tappable(fruitPlate, true);
        kitchen::enable_animation(fruitPlate);
    } else if (gb::GameObject* f = furite.get()) {
        kitchen::make_available(*f);
    }
}

gb::Task cake_Controler_MN::After_Fruite() {
    if (mixer_called_) co_return;
    mixer_called_ = true;
    move_local(belander, kMixerArrival, 1.0).ease(gb::Ease::InOutBounce);
    co_await gb::wait(1.0);

    kitchen::enable_animation(hand_palte, false);
    show_picture(hand_palte, false);
    show_picture(hand2, true);
    if (gb::GameObject* b = bowl.get()) kitchen::add_cake_drag_script(*b);
}

gb::Task cake_Controler_MN::Making_scene() {
    co_await gb::wait(0.5);
    const struct {
        gb::Ref<gb::GameObject> cake_Controler_MN::*prop;
        gb::Vec3 place;
    } arrivals[] = {
        {&cake_Controler_MN::flour, {-327, 92, 0}},        {&cake_Controler_MN::suger, {-220, -200, 0}},
        {&cake_Controler_MN::butter_holder, {-462, -151, 0}}, {&cake_Controler_MN::eggs_holder, {440, -220, 0}},
        {&cake_Controler_MN::fruitPlate, {529, -85, 0}},   {&cake_Controler_MN::Milk, {470, 140, 0}},
    };
    for (size_t i = 0; i < std::size(arrivals); ++i) {
        if (i > 0) co_await gb::wait(0.5);
        move_local(this->*arrivals[i].prop, arrivals[i].place, 0.5).ease(gb::Ease::Linear);
    }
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
    invoke("ISOk_func", kPanelArm);
}

void cake_Controler_MN::ISOk_func() {
    if (FuriteSelection* panel = FuriteSelection::inst.get()) panel->arm();
    kitchen::play_named_sound(world(), kFruitSound);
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
        const int row = GameManager::Instance().levelNo - kFirstFruitLevel;
        if (row >= 0 && row < kPanelFruitLevels) show_fruit_picture(row);
    }
    if (gb::GameObject* f = furite.get()) kitchen::make_available(*f);
    set_tappable(fruitPlate, false);
}

void cake_Controler_MN::Rest_fruite() {
    if (FuriteSelection::Furite_no < 0) return;
    set_shown(furite, false);
    show_fruit_picture(FuriteSelection::Furite_no);
    if (gb::GameObject* f = furite.get()) kitchen::make_unavailable(*f);
    set_tappable(fruitPlate, false);
}

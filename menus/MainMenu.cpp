/*
 * Plays the title intro as a chain of tweens, each naming the method to call when it lands, beside
 * a coroutine that brings in the button row. on_start launches both; LightArrived then splits the
 * chain into the title's drop and the hand's sweep, which repeats without end. The step names
 * passed to on_complete and invoke are the ones registered in describe, so a renamed step has to
 * change in both places. The sound switch works apart from the intro and keeps pictures, mixer and
 * store in step through set_sound.
 */
#include "menus/MainMenu.h"

#include <stdexcept>
#include <string>

#include "audio_fx/FillDown.h"
#include "audio_fx/FillUp.h"
#include "audio_fx/LeftArrowEffect.h"
#include "audio_fx/niddle.h"
#include "core/ConfiguredLink.h"
#include "core/named_objects.h"
#include "core/persistent_keys.h"
#include "core/scene_names.h"
#include "menus/scene_moves.h"
#include "platform/engine/area.h"
#include "platform/engine/button.h"
#include "platform/engine/sound.h"
#include "platform/engine/store.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

using gb::Ease;
using scene_moves::move_to;

namespace {

struct RowButton {
    const char* name;
    float x;
};
// The order matters twice: the index sets how late a button starts, and index + 1 is the number of
// its shadow, so "Button-Shadow1" goes with PBtn. kShadows must not exceed the number of entries,
// since the shadow loop indexes this table.
constexpr RowButton kRow[] = {{"PBtn", -1.97f}, {"SBtnOn", -0.52f}, {"RUBtn", 0.84f}, {"AFBtn", 2.23f}};
constexpr int kShadows = 4;

// For objects the screen cannot do without: a missing one throws with its name instead of being
// skipped.
gb::GameObject& expect(gb::World& w, const char* name) {
    gb::GameObject* obj = w.find(name);
    if (!obj) throw std::runtime_error(std::string("no object \"") + name + "\"");
    return *obj;
}

// One side of the sound switch: its picture, and its button with the area that takes the tap.
void show_switch(gb::GameObject& side, bool on) {
    // Only the components are switched and the object itself is left active; kRow moves SBtnOn
    // whichever side is showing.
    if (auto* s = side.get<gb::Sprite>()) s->set_enabled(on);
    if (auto* b = side.get<gb::Button>()) b->set_enabled(on);
    for (auto* a : side.get_all<gb::Area>()) a->set_enabled(on);
}

}  // namespace

// A store without the sound key counts as sound on; only a stored 0 mutes. The mixer is touched
// here just for the muted case, otherwise its volume stays as it was.
void MainMenu::on_start() {
    gb::World& w = world();
    // The switch comes up as it was left; its off side starts hidden whatever the scene data says.
    const bool sound_on = !(w.store().has_key(keys::sound) && w.store().get_int(keys::sound) == 0);
    show_sound_switch(sound_on);
    if (!sound_on)
        if (gb::Mixer* mixer = w.mixer()) mixer->set_global_volume(0);
    move_to(w, "Light", -2.56f, 0.35f, 1, Ease::Linear).on_complete(*this, "LightArrived");
    start_sequence(button_sequence());
}

void MainMenu::LightArrived() {
    gb::World& w = world();
    if (auto* glow = named_component<gb::Sprite>(w, "Light-Effect")) glow->color = gb::Color{1, 1, 1, 1};
    move_to(w, "OxygenMask", 0.15f, 0, 1, Ease::Linear).on_complete(*this, "HandLoop");
    // The delay equals the length of the mask's tween, so the title starts to drop at about the
    // moment the hand sets off.
    invoke("TitleDrop", 1.0);
}

void MainMenu::TitleDrop() {
    move_to(world(), "Title", 0.36f, 3.3f, 1, Ease::OutBounce).on_complete(*this, "TitleArrived");
    scene_moves::play_particles(world(), "Steam");
}

void MainMenu::TitleArrived() {
    if (gb::GameObject* title = world().find("Title")) scene_moves::add_effect<LeftArrowEffect>(*title);
}

// One round takes 2 + 1.5 + 4 = 7.5 seconds. From the second round on, the hand starts where
// HandAway left it.
void MainMenu::HandLoop() {
    move_to(world(), "Hand", 0.33f, -1.47f, 2, Ease::Linear).on_complete(*this, "HandStitch");
}

void MainMenu::HandStitch() {
    gb::World& w = world();
    // Both bar effects stay on during the next two moves, 5.5 seconds in all, until HandReset
    // switches them off.
    switch_named<FillUp>(w, "StichComplt", true);
    switch_named<FillDown>(w, "ReadyStich", true);
    move_to(w, "Hand", 1.55f, -1.88f, 1.5, Ease::Linear).on_complete(*this, "HandAway");
}

void MainMenu::HandAway() {
    move_to(world(), "Hand", 5.5093f, -1.2f, 4, Ease::Linear).on_complete(*this, "HandReset");
}

void MainMenu::HandReset() {
    gb::World& w = world();
    // Puts the bars back to their starting picture, ReadyStich full and StichComplt empty, so that
    // the next round begins like the first.
    if (auto* ready = named_component<gb::UiImage>(w, "ReadyStich"); ready && ready->fill_amount < 1)
        ready->fill_amount = 1;
    if (auto* done = named_component<gb::UiImage>(w, "StichComplt"); done && done->fill_amount > 0)
        done->fill_amount = 0;
    switch_named<FillDown>(w, "ReadyStich", false);
    switch_named<FillUp>(w, "StichComplt", false);
    HandLoop();
}

gb::Task MainMenu::button_sequence() {
    co_await gb::wait(1);
    gb::World& w = world();
    for (size_t i = 0; i < std::size(kRow); ++i) {
        gb::Tween t = move_to(w, kRow[i].name, kRow[i].x, kButtonRowY, 1, Ease::OutBounce);
        t.delay(kButtonStagger * static_cast<double>(i));
        // The last button has the longest delay, 0.25 * 3 = 0.75, and lands 1.75 seconds after the
        // tweens are made. Hanging the callback on it alone lets the swing begin once the whole
        // row is in.
        if (i + 1 == std::size(kRow)) t.on_complete(*this, "ButtonsArrived");
    }
    // This wait matches the first button's tween, so all the shadows appear as PBtn lands, while
    // the later buttons are still moving.
    co_await gb::wait(1);
    for (int k = 1; k <= kShadows; ++k) {
        // A button put away for want of a configured link casts no shadow.
        const gb::GameObject* b = world().find(kRow[k - 1].name);
        switch_named<gb::Sprite>(world(), "Button-Shadow" + std::to_string(k), !b || !ConfiguredLink::hides(*b));
    }
}

void MainMenu::ButtonsArrived() {
    for (const auto& b : kRow)
        if (gb::GameObject* obj = world().find(b.name)) scene_moves::add_effect<niddle>(*obj);
}

void MainMenu::show_sound_switch(bool on) {
    gb::World& w = world();
    show_switch(expect(w, "SBtnOff"), !on);
    show_switch(expect(w, "SBtnOn"), on);
}

// The switch is redrawn first: if one of its two objects is missing, the throw leaves both the
// volume and the stored choice unchanged.
void MainMenu::set_sound(bool on) {
    gb::World& w = world();
    show_sound_switch(on);
    if (gb::Mixer* mixer = w.mixer()) mixer->set_global_volume(on ? 1.0f : 0.0f);
    w.store().set_int(keys::sound, on ? 1 : 0);
}

void MainMenu::SoundOff() {
    set_sound(false);
}

void MainMenu::SoundOn() {
    set_sound(true);
}

void MainMenu::Play() {
    world().scenes().load(scene::MomSelection);
}

// Builds the clip path from the prefix and a random number, so "Sound/click" and 4 give
// "Sound/click4". The path is kept in remember, one of the static strings, only after the object
// and its sound source have been found.
void MainMenu::play_variant(const char* object, const char* prefix, int variants, std::string& remember) {
    gb::World& w = world();
    auto* source = expect(w, object).get<gb::SoundSource>();
    if (!source) throw std::runtime_error(std::string("object \"") + object + "\" has no sound");
    remember = prefix + std::to_string(w.random().range(1, variants + 1));
    source->set_clip(remember);
    source->play();
}

// The prefix here is the bare folder, so a draw of 7 gives "Sound/7".
void MainMenu::apriciationSounds() {
    play_variant("AppSnd", "Sound/", 19, audio);
}

void MainMenu::ClickSounds() {
    play_variant("Sndclick", "Sound/click", 6, audio1);
}

void MainMenu::effectSounds() {
    play_variant("effclick", "Sound/effect", 10, audio2);
}

void MainMenu::moveSounds() {
    play_variant("moveclick", "Sound/move", 7, audio3);
}

// Particles and task sounds start at once, alongside the tween; only the bobbing of "next" waits
// for it to land.
void MainMenu::endscene() {
    gb::World& w = world();
    scene_moves::bring_in_next(w).on_complete(*this, "NextArrived");
    scene_moves::play_particles(w, "subpar1");
    scene_moves::play_particles(w, "subpar2");
    scene_moves::play_task_sounds(w);
}

void MainMenu::NextArrived() {
    if (gb::GameObject* next = world().find("next")) scene_moves::add_effect<LeftArrowEffect>(*next);
}

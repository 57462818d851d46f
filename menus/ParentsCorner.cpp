/*
 * The setting buttons read the current value from the store, write the next one through
 * corner_settings and then call refresh(), which redraws the screen from the store, so the widgets
 * keep no settings of their own. A handler that would change the store does nothing to it when the
 * world has none. Resetting takes two taps: AskReset only shows the question, and ConfirmReset
 * acts on it. While that question is open the back key closes it, and on_frame and
 * handles_back_key agree on this through the frame number in closed_by_back_at_.
 */
#include "menus/ParentsCorner.h"

#include <cmath>

#include "achievements/achievement_keys.h"
#include "ads/retention/retention_ops.h"
#include "core/corner_settings.h"
#include "core/persistent_keys.h"
#include "platform/engine/store.h"
#include "platform/engine/world.h"

namespace {

// Level keys count from 0, so the summary asks for levelC(0) to levelC(24). This is the same
// figure as cakeMainMenu::kLevelCount, and the two have to change together.
constexpr int kLevels = 25;
constexpr int kAchievementPointsPerLevelCake = 10;  // BronzeFree grows by 10 per finished level

// These are only counted, so their order does not matter, and a key added here raises the "of"
// total in the summary by itself.
constexpr const char* kAchievements[] = {
    achievement_keys::BronzeFree,   achievement_keys::SilverFree,     achievement_keys::GoldFree,
    achievement_keys::BronzeMenu,   achievement_keys::SilverMenu,     achievement_keys::GoldMenu,
    achievement_keys::OrdersServed, achievement_keys::CoinsCollected, achievement_keys::DecorationsPlaced,
};

// Levels are held in tenths, so 7 becomes "70 %".
std::string percent(int tenths) { return std::to_string(tenths * 10) + " %"; }

}  // namespace

// The question is hidden before anything else is drawn, so the screen never starts with a reset
// half asked.
void ParentsCorner::on_start() {
    corner_settings::apply_sound_levels(world());
    if (gb::GameObject* p = confirmPanel.get()) p->set_active(false);
    refresh();
}

// Counts everything afresh from the store on each call and keeps nothing between calls. Without a
// store the text is empty.
std::string ParentsCorner::progress_summary() {
    if (!world().has_store()) return "";
    gb::Store& s = world().store();
    int passed = 0;
    for (int i = 0; i < kLevels; ++i)
        if (s.get_int(keys::levelC(i)) == 1) ++passed;
    // Rounded down, so a started ten does not count: 37 points give 3.7 and show as 3 cakes.
    int cakes = static_cast<int>(std::floor(s.get_float(achievement_keys::BronzeFree) / kAchievementPointsPerLevelCake));
    int orders = static_cast<int>(std::floor(s.get_float(achievement_keys::OrdersServed)));
    int reached = 0;
    for (const char* k : kAchievements)
        if (s.get_int(keys::achievementUnlock(k)) == 1) ++reached;
    // Taken from the array itself, nine keys at present, so the total cannot drift from the list
    // above.
    constexpr int kAchievementCount = static_cast<int>(sizeof kAchievements / sizeof kAchievements[0]);
    return "Levels passed: " + std::to_string(passed) + " of " + std::to_string(kLevels) +
           "\nLevel cakes made: " + std::to_string(cakes) + "\nOrders served: " + std::to_string(orders) +
           "\nCoins: " + std::to_string(s.get_int(keys::TotalCoin)) + "\nAchievements: " + std::to_string(reached) +
           " of " + std::to_string(kAchievementCount);
}

// Redraws all widgets whichever setting changed. Each reference is checked on its own, so a scene
// that leaves one unset still gets the others filled.
void ParentsCorner::refresh() {
    if (!world().has_store()) return;
    gb::Store& s = world().store();
    int music = corner_settings::music_level(s);
    int effects = corner_settings::effects_level(s);
    if (gb::Text* t = musicValue.get()) t->text = percent(music);
    // The cast keeps the fraction in the division; a whole-number quotient would leave the bar
    // empty at every level below the top.
    if (gb::UiImage* i = musicBar.get()) i->fill_amount = static_cast<float>(music) / corner_settings::kLevelSteps;
    if (gb::Text* t = effectsValue.get()) t->text = percent(effects);
    if (gb::UiImage* i = effectsBar.get()) i->fill_amount = static_cast<float>(effects) / corner_settings::kLevelSteps;
    if (gb::UiImage* i = voicesSwitch.get()) i->picture = corner_settings::voices_on(s) ? "toggle_on" : "toggle_off";
    if (gb::UiImage* i = remindersSwitch.get())
        i->picture = corner_settings::reminders_on(s) ? "toggle_on" : "toggle_off";
    if (gb::Text* t = timerValue.get()) {
        int m = corner_settings::play_minutes(s);
        // Zero minutes stands for no limit and is shown as a word, not as a number.
        t->text = m == 0 ? "Off" : std::to_string(m) + " minutes";
    }
    if (gb::Text* t = summary.get()) t->text = progress_summary();
    if (gb::GameObject* u = undoButton.get()) u->set_active(corner_settings::can_undo(s));
}

void ParentsCorner::say(const std::string& text) {
    if (gb::Text* t = notice.get()) t->text = text;
}

void ParentsCorner::MusicDown() {
    if (!world().has_store()) return;
    // From 7 this asks for 6. The ends of the range are not checked in these four handlers, so
    // they rest with corner_settings.
    corner_settings::set_music_level(world(), corner_settings::music_level(world().store()) - 1);
    refresh();
}

void ParentsCorner::MusicUp() {
    if (!world().has_store()) return;
    corner_settings::set_music_level(world(), corner_settings::music_level(world().store()) + 1);
    refresh();
}

void ParentsCorner::EffectsDown() {
    if (!world().has_store()) return;
    corner_settings::set_effects_level(world(), corner_settings::effects_level(world().store()) - 1);
    refresh();
}

void ParentsCorner::EffectsUp() {
    if (!world().has_store()) return;
    corner_settings::set_effects_level(world(), corner_settings::effects_level(world().store()) + 1);
    refresh();
}

void ParentsCorner::ToggleVoices() {
    if (!world().has_store()) return;
    corner_settings::set_voices(world(), !corner_settings::voices_on(world().store()));
    refresh();
}

void ParentsCorner::ToggleReminders() {
    if (!world().has_store()) return;
    // The new state is worked out once, before the write, because reading the store again
    // afterwards would give the value already flipped.
    const bool on = !corner_settings::reminders_on(world().store());
    corner_settings::set_reminders(world().store(), on);
    // Off cancels the reminders still to come; on brings back those whose day is ahead.
    if (on)
        retention::ResumeReminders(world());
    else
        retention::CancelPendingReminders(world());
    refresh();
}

void ParentsCorner::NextTimer() {
    if (!world().has_store()) return;
    int m = corner_settings::play_minutes(world().store());
    // 0 goes to 15, 30 to 45, and 45 back to 0. Comparing with >= also brings a larger stored
    // value, such as 60, back to 0 instead of letting it climb.
    corner_settings::set_play_minutes(world().store(), m >= 45 ? 0 : m + 15);
    refresh();
}

// Touches nothing but the panel; the store changes only in ConfirmReset.
void ParentsCorner::AskReset() {
    if (gb::GameObject* p = confirmPanel.get()) p->set_active(true);
}

void ParentsCorner::CancelReset() {
    if (gb::GameObject* p = confirmPanel.get()) p->set_active(false);
}

void ParentsCorner::ConfirmReset() {
    // The question closes first, so it is gone on every way out, including a failed reset or a
    // world without a store.
    CancelReset();
    if (!world().has_store()) return;
    switch (corner_settings::reset_progress(world().store())) {
    case corner_settings::Result::done: say("Progress reset. You can undo it once."); break;
    default: say("The progress could not be reset: the save file cannot be read."); break;
    }
    // The summary and the undo button both depend on the store, so they are redrawn whether or not
    // the reset worked.
    refresh();
}

void ParentsCorner::UndoReset() {
    if (!world().has_store()) return;
    switch (corner_settings::undo_reset(world().store())) {
    case corner_settings::Result::done: say("The progress is back."); break;
    case corner_settings::Result::nothing_to_undo: say("There is no reset to undo."); break;
    default: say("The saved progress is damaged and cannot be brought back."); break;
    }
    refresh();
}

// An unset panel reference counts as a closed question.
bool ParentsCorner::confirm_open() const {
    const gb::GameObject* p = confirmPanel.get();
    return p && p->active_self();
}

void ParentsCorner::on_frame() {
    if (!world().input().back_went_up || !confirm_open()) return;
    // Noted because confirm_open() turns false as soon as the panel closes. Without the frame
    // number, a script asking later in this frame would find the key free, and the same press
    // would act twice.
    closed_by_back_at_ = world().frame();
    CancelReset();
}

// The answer holds whichever script runs first in the frame: before on_frame the question is still
// open, and after it the frame number matches. A question closed in frame 120 claims the key
// through frame 120 and frees it in 121.
bool ParentsCorner::handles_back_key() const {
    // The open question takes the back key; otherwise the home button does.
    return confirm_open() || closed_by_back_at_ == world().frame();
}

// The skill bar of CoinHandler: one step per skill star that flies in; a full
// bar becomes one more star on its counter and starts again from empty.
#include "core/persistent_keys.h"
#include "economy/CoinHandler.h"
#include "platform/engine/sound.h"
#include "platform/engine/store.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

namespace {

constexpr gb::Color kStepTint{1.0f, 137.0f / 255, 137.0f / 255, 1.0f};
constexpr gb::Color kWhite{1, 1, 1, 1};
// Ten steps of a tenth do not add up to exactly 1 in floats.
constexpr float kFull = 1.0f - 1e-4f;
constexpr float kStarPulse = 1.2f;
constexpr double kStarPulseSeconds = 0.5;

}  // namespace

// Shows the stored star count and bar fill without changing either. With no stars the counter's
// whole object is hidden; nothing here turns it back on, that is left to CompleteSkillBar.
void CoinHandler::ReSet_SkillBar() {
    gb::Store& store = world().store();
    const int stars = store.get_int(keys::SkillStarCount);
    if (gb::Text* text = _SkillStarText.get()) {
        if (stars != 0)
            text->text = std::to_string(stars);
        else
            text->game_object().set_active(false);
    }
    if (gb::UiImage* bar = _SkillBar.get()) bar->fill_amount = store.get_float(keys::SkillBarValue);
}

// Steps add up in skill_steps_pending_ and a single sequence works them off, so a star that lands
// during a fill only raises the number the running loop reads. Two loops at once would start from
// the same stored value and lose a step.
void CoinHandler::FillSkillBar(int addSkill) {
    if (addSkill <= 0) return;
    skill_steps_pending_ += addSkill;
    if (!skill_filling_) start_sequence(fill_skill_steps());
}

gb::Task CoinHandler::fill_skill_steps() {
    skill_filling_ = true;
    // The step serves as both the fill share and the seconds it takes: a _SkillBarSkillSet of 10
    // gives 0.1 of the bar in 0.1 s, tinted for the second half. Zero or less fills the bar in one
    // step.
    const float step = _SkillBarSkillSet > 0 ? 1.0f / _SkillBarSkillSet : 1.0f;
    while (skill_steps_pending_ > 0) {
        --skill_steps_pending_;
        gb::Store& store = world().store();
        const float v = store.get_float(keys::SkillBarValue);
        gb::UiImage* bar = _SkillBar.get();
        if (bar) gb::tween::fill(*bar, std::min(1.0f, v + step), step);
        co_await gb::wait(step * 0.5);
        // The bar is fetched again after each wait, as it may have gone in the meantime.
        if ((bar = _SkillBar.get())) bar->color = kStepTint;
        co_await gb::wait(step * 0.5);
        world().store().set_float(keys::SkillBarValue, v + step);
        if ((bar = _SkillBar.get())) bar->color = kWhite;
        if (v + step >= kFull) {
            // Cleared before the start because CompleteSkillBar sets it as its last act. Waiting
            // for it makes the next pending step read the emptied bar, not the full one.
            _StopCorutine = false;
            start_sequence(CompleteSkillBar());
            co_await gb::until([this] { return _StopCorutine; });
            _StopCorutine = false;
        }
    }
    skill_filling_ = false;
}

gb::Task CoinHandler::CompleteSkillBar() {
    gb::Store& store = world().store();
    store.set_int(keys::SkillStarCount, store.get_int(keys::SkillStarCount) + 1);
    if (gb::Text* text = _SkillStarText.get()) {
        gb::GameObject& star = text->game_object();
        // The counter is still hidden when the first star is earned, so it is switched on before
        // its pulse.
        star.set_active(true);
        text->text = std::to_string(store.get_int(keys::SkillStarCount));
        gb::tween::scale(star, gb::Vec2{kStarPulse, kStarPulse}, kStarPulseSeconds).ease(gb::Ease::Linear);
        if (auto* sound = star.get<gb::SoundSource>()) sound->play();
    }
    co_await gb::wait(kStarPulseSeconds);
    if (gb::Text* text = _SkillStarText.get())
        gb::tween::scale(text->game_object(), gb::Vec2{1, 1}, kStarPulseSeconds).ease(gb::Ease::Linear);
    world().store().set_float(keys::SkillBarValue, 0);
    ReSet_SkillBar();
    _StopCorutine = true;
}

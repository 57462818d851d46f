// The level-complete pop-ups of PopUpHandler: the big coins and the
// earned-coin counter with its praise.
#include "audio_fx/SoundHalper.h"
#include "core/persistent_keys.h"
#include "core/scene_names.h"
#include "economy/CoinHandler.h"
#include "economy/PopUpHandler.h"
#include "platform/engine/button.h"
#include "platform/engine/store.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

namespace {

constexpr double kShowerAfter = 0.1;
constexpr double kCounterOpenSeconds = 1.0;
// The praise waits add up: the voice comes 0.4 s after the counter opens and the clapping 0.3 s
// later, at 0.7 s.
constexpr double kPraiseAfter = 0.4;
constexpr double kClapAfter = 0.3;

}  // namespace

// First step of the level-complete flow: the blocker goes up and the next button is hidden, while
// the coin handler's shower is started by name after a short delay.
void PopUpHandler::Active_LevelComplete_CoinPopUp() {
    if (gb::GameObject* blocker = _DisableBtnObj.get()) blocker->set_active(true);
    if (gb::GameObject* popup = _LevelComplete_CoinPopUp.get()) popup->set_active(true);
    if (gb::GameObject* next = _NextBtn.get()) next->set_active(false);
    if (CoinHandler* coins = CoinHandler::Instance.get()) coins->invoke("StartLevelCompleteCoin", kShowerAfter);
    // The button that opened it takes no second tap.
    if (gb::GameObject* first = game_object().child(0))
        if (gb::GameObject* button_obj = first->child(0))
            if (auto* button = button_obj->get<gb::Button>()) button->interactable = false;
}

// Second step: the counter grows to full size over the big coins' pop-up, which stays active
// except for its third child. The coin handler and the praise run alongside, and a missing counter
// doesn't stop either.
void PopUpHandler::ActiveLevelComplete_CoinCounterPopUp() {
    gb::GameObject* counter = LevelComplete_CoinCounterPopUp.get();
    if (counter) counter->set_active(true);
    if (gb::GameObject* popup = _LevelComplete_CoinPopUp.get())
        if (gb::GameObject* part = popup->child(2)) part->set_active(false);
    if (counter) gb::tween::scale(*counter, gb::Vec2{1, 1}, kCounterOpenSeconds).ease(gb::Ease::Linear);
    if (CoinHandler* coins = CoinHandler::Instance.get()) coins->EarnCoinPopUp();
    start_sequence(praise());
}

// A coroutine, so the waits don't hold up the frame; without a sound helper it ends before the
// first sound.
gb::Task PopUpHandler::praise() {
    co_await gb::wait(kPraiseAfter);
    SoundHalper* sounds = SoundHalper::in(world());
    if (!sounds) co_return;
    sounds->PlaySoundOnce("WelDonMy");
    co_await gb::wait(kClapAfter);
    // The helper is looked up again because the pointer from before the wait may no longer be
    // valid.
    if ((sounds = SoundHalper::in(world()))) sounds->PlaySoundOnce("CelClapping");
}

// Undoes the objects shown by the two steps above, but doesn't re-enable the button that the first
// step made untappable.
void PopUpHandler::CloseLevelComplete_CoinPopUp() {
    if (gb::GameObject* next = _NextBtn.get()) next->set_active(false);
    if (gb::GameObject* counter = LevelComplete_CoinCounterPopUp.get()) counter->set_active(false);
    if (gb::GameObject* popup = _LevelComplete_CoinPopUp.get()) popup->set_active(false);
    if (gb::GameObject* blocker = _DisableBtnObj.get()) blocker->set_active(false);
}

// True while either pop-up is switched on by its own flag, so the handover from coins to counter
// leaves no gap.
bool PopUpHandler::level_complete_shower_up() const {
    const gb::GameObject* popup = _LevelComplete_CoinPopUp.get();
    const gb::GameObject* counter = LevelComplete_CoinCounterPopUp.get();
    return (popup && popup->active_self()) || (counter && counter->active_self());
}

void PopUpHandler::LoadNextScene() {
    // No scene is called "SelectionScene": the way on from a finished level
    // is the level list, with its banner shown again.
    world().store().set_int(keys::showlevel, 0);
    world().scenes().load(scene::levelSelecion);
}

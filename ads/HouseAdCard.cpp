/*
 * Runs one card from its start to its single answer. A sequence times the close button and the
 * video's bar, while the close button and the back key offer the way out. These paths meet in
 * finish(), and destruction answers only if nothing has before.
 */
#include "ads/HouseAdCard.h"

#include <utility>

#include "platform/engine/sound.h"
#include "platform/engine/world.h"

void HouseAdCard::on_start() {
    if (gb::GameObject* c = closeButton.get()) c->set_active(false);
    if (!promos.empty()) {
        const int pick = world().random().range(0, static_cast<int>(promos.size()));
        // Each promotion is set, not just the picked one, so those left active in the template are
        // hidden.
        for (int i = 0; i < static_cast<int>(promos.size()); ++i)
            if (gb::GameObject* p = promos[static_cast<size_t>(i)].get()) p->set_active(i == pick);
    }
    if (gb::UiImage* bar = progress.get()) bar->fill_amount = 0;
    start_sequence(run());
}

gb::Task HouseAdCard::run() {
    double t = 0;
    bool close_shown = false;
    // An interstitial leaves this loop once its close button is due; a video goes on to its end.
    // With closeAfter 3 and videoSeconds 15, the button comes at 3 seconds, when the bar stands at
    // 0.2.
    while (!is_video() || t < videoSeconds) {
        if (!close_shown && t >= closeAfter) {
            close_shown = true;
            if (gb::GameObject* c = closeButton.get()) c->set_active(true);
            if (!is_video()) co_return;
        }
        if (gb::UiImage* bar = progress.get(); bar && is_video())
            bar->fill_amount = static_cast<float>(t / videoSeconds);
        co_await gb::next_frame();
        t += dt();
    }
    if (gb::UiImage* bar = progress.get()) bar->fill_amount = 1;
    watched_ = true;
    play(rewardSound);
    finish(ads::ShowResult::Finished);
}

void HouseAdCard::on_frame() {
    if (world().input().back_went_up && can_close()) Close();
}

bool HouseAdCard::can_close() const {
    // A card without a close button can be closed at once.
    const gb::GameObject* c = closeButton.get();
    return !answered_ && (!c || c->active_self());
}

void HouseAdCard::Close() {
    if (!can_close()) return;
    play(closeSound);
    finish(is_video() && !watched_ ? ads::ShowResult::Skipped : ads::ShowResult::Finished);
}

void HouseAdCard::CardTap() {
    play(tapSound);
}

void HouseAdCard::play(const gb::Ref<gb::GameObject>& sound) {
    if (gb::GameObject* o = sound.get())
        if (auto* s = o->get<gb::SoundSource>()) s->play();
}

void HouseAdCard::finish(ads::ShowResult r) {
    if (answered_) return;
    answered_ = true;
    // The card leaves at once; only its sounds stay to their end.
    for (auto& child : game_object().children())
        if (child.get() != closeSound.get() && child.get() != rewardSound.get()) child->set_active(false);
    // The delay lets the sound play out; on_destroyed() then finds the answer already given.
    world().destroy_after(game_object(), kFadeOut);
    // Moved to a local first, so the callback stays alive while it runs, whatever it does to the
    // card.
    if (auto done = std::move(on_done)) done(r);
}

void HouseAdCard::on_destroyed() {
    if (answered_) return;
    answered_ = true;
    if (auto done = std::move(on_done)) done(ads::ShowResult::Failed);
}

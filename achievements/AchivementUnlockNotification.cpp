/*
 * Runs the banner's life from sound to hiding, with on_shown as the single place that starts the
 * countdown.
 */
#include "achievements/AchivementUnlockNotification.h"

#include "achievements/AchievementUpdater.h"
#include "platform/engine/object.h"
#include "platform/engine/sound.h"
#include "platform/engine/world.h"

void AchivementUnlockNotification::on_shown() {
    if (!sound.empty())
        if (gb::GameObject* s = world().find(sound))
            if (auto* src = s->get<gb::SoundSource>()) src->play_once();
    // Drops the earlier countdown, so a repeated Show gets its full 2 s.
    stop_all_sequences();
    start_sequence(hide_later());
}

void AchivementUnlockNotification::Show() {
    // An active banner is restarted by calling on_shown directly.
    if (game_object().active())
        on_shown();
    else
        game_object().set_active(true);
}

gb::Task AchivementUnlockNotification::hide_later() {
    co_await gb::wait(kShownSeconds);
    if (AchievementUpdater* updater = AchievementUpdater::Instance.get()) updater->NotificationDone();
    game_object().set_active(false);
}

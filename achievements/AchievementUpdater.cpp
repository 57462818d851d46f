/*
 * Stores progress at once and spreads the announcements over time. Add and AddQuietly share
 * store_and_unlock, which shows the unlock banner itself; Add also queues an update when the
 * target is still ahead. show_next lets one queued update run at a time, guarded by playing_, and
 * the banner's call to NotificationDone releases the next.
 */
#include "achievements/AchievementUpdater.h"

#include <algorithm>
#include <cmath>

#include "achievements/AchievementManager.h"
#include "achievements/AchivementUnlockNotification.h"
#include "achievements/RGF_GameData.h"
#include "platform/engine/store.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

void AchievementUpdater::on_created() {
    // A second copy leaves before it can replace Instance or be kept across loads.
    if (AchievementUpdater* live = Instance.get(); live && live != this) {
        world().destroy_now(game_object());
        return;
    }
    Instance = gb::Ref<AchievementUpdater>(std::static_pointer_cast<AchievementUpdater>(shared_from_this()));
    world().keep_across_loads(game_object());
}

std::string AchievementUpdater::points(float value) {
    if (std::floor(value) == value) return std::to_string(static_cast<long long>(value));
    std::string s = std::to_string(value);
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
}

bool AchievementUpdater::store_and_unlock(std::string_view name, float progress, float& before) {
    gb::Store& store = world().store();
    before = RGF_GameData::progress(store, name);
    // With a target of 10 and 7 stored, adding 2 gives 9 and returns true; adding 7 gives 14 and
    // takes the unlock path.
    const float now = before + progress;
    RGF_GameData::set_progress(store, name, now);

    const Achievement* a = AchievementManager::Find(name);
    if (!a) return false;
    if (!a->reached(now)) return true;
    // The stored flag makes the unlock a one-time event, so additions beyond the target stay
    // silent, even in later runs.
    if (RGF_GameData::unlocked(store, name)) return false;
    RGF_GameData::set_unlocked(store, name, true);
    // Reaching the target creates a reward to claim, so the shared count is renewed here.
    AchievementManager::RecountWaiting(store);
    if (AchivementUnlockNotification* banner = achivementUnlockNotification.get()) {
        if (gb::Text* t = banner->descriptionText.get()) t->text = a->Name + " " + kUnlockedSuffix;
        if (gb::UiImage* pic = banner->trophy.get()) pic->picture = a->IconComplete.name;
        banner->Show();
    }
    return false;
}

void AchievementUpdater::Add(std::string_view name, float progress) {
    float before = 0;
    if (!store_and_unlock(name, progress, before)) return;
    // Numbers only rise and the map is sorted by them, so begin() is the oldest entry.
    queue_[++count_] = Pending{std::string(name), progress, before};
    show_next();
}

void AchievementUpdater::AddQuietly(std::string_view name, float progress) {
    float before = 0;
    store_and_unlock(name, progress, before);
}

void AchievementUpdater::show_next() {
    if (queue_.empty() || playing_) return;
    // Set before the wait starts, so a second Add within that 0.1 s only joins the queue.
    playing_ = true;
    start_sequence(show_next_later());
}

gb::Task AchievementUpdater::show_next_later() {
    // The banner calls NotificationDone just before it switches itself off. This pause lets it
    // finish hiding, or the next Show could find it active and be hidden straight away.
    co_await gb::wait(kNextUpdateAfter);
    if (queue_.empty()) {
        playing_ = false;
        co_return;
    }
    // Copied out because erase destroys the entry.
    const Pending next = queue_.begin()->second;
    queue_.erase(queue_.begin());
    AchivementUnlockNotification* banner = achivementUpdateNotification.get();
    if (!banner) {
        // Nothing to show it on: go on with the rest.
        playing_ = false;
        show_next();
        co_return;
    }
    if (const Achievement* a = AchievementManager::Find(next.name)) {
        if (gb::Text* t = banner->descriptionText.get()) t->text = a->Name;
        if (gb::UiImage* pic = banner->trophy.get()) pic->picture = a->IconComplete.name;
    }
    if (gb::Text* t = banner->alreadyPoints.get()) t->text = points(next.before);
    if (gb::Text* t = banner->addingPoints.get()) t->text = "+" + points(next.progress);
    banner->Show();
}

void AchievementUpdater::NotificationDone() {
    playing_ = false;
    show_next();
}

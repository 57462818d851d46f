/*
 * Keeps the trophy's circle in step with the shared waiting count by reading it every frame, so
 * unlocks and claims made elsewhere appear without calling this script.
 */
#include "achievements/AchivementButton.h"

#include <string>

#include "achievements/AchievementManager.h"
#include "achievements/AchievementUpdater.h"
#include "achievements/RGF_GlobalConstant.h"
#include "menus/menu_click.h"
#include "platform/engine/world.h"

void AchivementButton::on_start() {
    // Learning comes before the recount, which would otherwise count over an empty list on a fresh
    // start.
    if (gb::GameObject* panel = achievementPanel.get())
        if (auto* manager = panel->get<AchievementManager>()) AchievementManager::Learn(manager->Achievements);
    AchievementManager::RecountWaiting(world().store());
    show_count();
}

void AchivementButton::on_frame() {
    show_count();
}

void AchivementButton::show_count() {
    const int waiting = RGF_GlobalConstant::notificationCount;
    // shown_ starts at -1, which no count equals, so even a first 0 is written.
    if (gb::Text* t = notificationCircleText.get(); t && waiting != shown_) t->text = std::to_string(waiting);
    shown_ = waiting;
    if (gb::GameObject* circle = notificationCircle.get()) circle->set_active(waiting != 0);
}

void AchivementButton::OpenPanel() {
    menu_click(world());
    if (gb::GameObject* panel = achievementPanel.get()) panel->set_active(true);
}

void AchivementButton::LevelUp() {
    if (AchievementUpdater* updater = AchievementUpdater::Instance.get()) updater->Add(kLevelUpKey, kLevelUpProgress);
}

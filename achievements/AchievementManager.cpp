/*
 * Pairs each scene record with the prepared row at the same index, and keeps the class-wide list
 * that lookups and the waiting count work from. Showing the panel hides the rows of the last
 * build, learns the list, fills the rows and recounts. Until Learn has run, Find returns nullptr
 * and RecountWaiting yields 0.
 */
#include "achievements/AchievementManager.h"

#include <algorithm>

#include "achievements/AchievementItem.h"
#include "achievements/RGF_GameData.h"
#include "achievements/RGF_GlobalConstant.h"
#include "menus/menu_click.h"
#include "platform/engine/store.h"
#include "platform/engine/world.h"

void AchievementManager::Learn(const std::vector<Achievement>& list) {
    achivementList = list;
    // Learn runs again on each showing, so without clearing, the parallel lists would grow and
    // fall out of step with achivementList.
    achivementKeys.clear();
    achivementName.clear();
    achivementTargetPrograss.clear();
    for (const Achievement& a : list) {
        achivementKeys.push_back(a.Key);
        achivementName.push_back(a.Name);
        achivementTargetPrograss.push_back(a.TargetProgress);
    }
}

const Achievement* AchievementManager::Find(std::string_view key) {
    auto it = std::find_if(achivementList.begin(), achivementList.end(),
                           [&](const Achievement& a) { return a.Key == key; });
    // Points into achivementList, so the result must not be kept past the next Learn.
    return it == achivementList.end() ? nullptr : &*it;
}

void AchievementManager::RecountWaiting(gb::Store& store) {
    // Each reached and unclaimed record adds 1: three reached with one claimed gives 2.
    int waiting = 0;
    for (const Achievement& a : achivementList)
        waiting += a.reached(RGF_GameData::progress(store, a.Key)) && !RGF_GameData::claimed(store, a.Name);
    RGF_GlobalConstant::notificationCount = waiting;
}

void AchievementManager::on_shown() {
    if (!instance) instance = gb::Ref<AchievementManager>(std::static_pointer_cast<AchievementManager>(shared_from_this()));
    InitaiteAchivement();
}

void AchievementManager::InitaiteAchivement() {
    // Rows of the last build are hidden first, so one that gets no record this time does not
    // linger.
    for (const auto& shown : AchivementObjGenrated)
        if (gb::GameObject* o = shown.get()) o->set_active(false);
    AchivementObjGenrated.clear();
    Learn(Achievements);

    gb::Store& store = world().store();
    // The shorter list decides: 12 records with 10 rows fill 10.
    const size_t rows = std::min(Achievements.size(), achievementsItems.size());
    for (size_t i = 0; i < rows; ++i) {
        gb::GameObject* row = achievementsItems[i].get();
        // An empty slot drops its record too; later records keep their own index.
        if (!row) continue;
        const Achievement& a = Achievements[i];
        row->set_active(true);
        AchivementObjGenrated.push_back(row->ref());
        if (auto* item = row->get<AchievementItem>()) item->Fill(a, store);
        if (gb::GameObject* container = achivementContainer.get(); container && row->parent() != container)
            row->set_parent(container, false);
    }
    getAllTargetProcess = true;
    RecountWaiting(store);
    AchievementNotification();
}

void AchievementManager::AchievementNotification() {
    if (gb::GameObject* circle = notificationCircle.get()) circle->set_active(RGF_GlobalConstant::notificationCount != 0);
}

void AchievementManager::Close() {
    menu_click(world());
    game_object().set_active(false);
}

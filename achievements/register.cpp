/*
 * Gives the registry each achievement script under a string name, plus the shared waiting count.
 */
#include "achievements/register.h"

#include "achievements/Acheivement_Scroll_Anim.h"
#include "achievements/AchievementItem.h"
#include "achievements/AchievementManager.h"
#include "achievements/AchievementUpdater.h"
#include "achievements/AchivementButton.h"
#include "achievements/AchivementUnlockNotification.h"
#include "achievements/RGF_GameData.h"
#include "achievements/RGF_GlobalConstant.h"
#include "platform/engine/registry.h"

void register_achievements_scripts(gb::ScriptRegistry& r) {
    // The strings repeat the class names exactly, odd spellings included; they are separate
    // literals, so renaming a class does not change them.
    r.add<RGF_GameData>("RGF_GameData");
    r.add<AchievementManager>("AchievementManager");
    r.add<AchievementItem>("AchievementItem");
    r.add<AchievementUpdater>("AchievementUpdater");
    r.add<AchivementUnlockNotification>("AchivementUnlockNotification");
    r.add<AchivementButton>("AchivementButton");
    r.add<Acheivement_Scroll_Anim>("Acheivement_Scroll_Anim");

    // Passes the variable's address, so the registry refers to the live count, not a snapshot.
    r.add_static("RGF_GlobalConstant.notificationCount", &RGF_GlobalConstant::notificationCount);
}

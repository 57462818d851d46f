/*
 * Adds the script classes of this folder to the registry, each under its class name as text.
 * ReminderChecker is a gb::System and not a script, so it is not among them.
 */
#include "ads/retention/register.h"

#include "ads/retention/PopupHandler_Vorn.h"
#include "ads/retention/PrivacyPanel_Vorn.h"
#include "ads/retention/ShareScreenScript_Vorn.h"
#include "ads/retention/placeholders.h"
#include "platform/engine/registry.h"

void register_ads_retention_scripts(gb::ScriptRegistry& r) {
    r.add<PopupHandler_Vorn>("PopupHandler_Vorn");
    r.add<PrivacyPanel_Vorn>("PrivacyPanel_Vorn");
    r.add<ShareScreenScript_Vorn>("ShareScreenScript_Vorn");
    r.add<LoadScreenWithNativeAd_Vorn>("LoadScreenWithNativeAd_Vorn");
    r.add<MoreGamesForCrossPromo_Vorn>("MoreGamesForCrossPromo_Vorn");
}

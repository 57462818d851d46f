/*
 * Enters the ad scripts in the registry, each under a text name equal to its class name, plus one
 * static.
 */
#include "ads/register.h"

#include "ads/AdServiceStarter.h"
#include "ads/AdsCaller_Vorn.h"
#include "ads/AssignAdIds_Vorn.h"
#include "ads/CheckInternetConnectivity_Vorn.h"
#include "ads/HouseAdCard.h"
#include "ads/RewardVideoAdCaller_Vorn.h"
#include "ads/RewardedVideoConfirmationPopup_Vorn.h"
#include "ads/WatchRewardedVideoAd_Vorn.h"
#include "platform/engine/registry.h"

// The names are plain strings that the compiler doesn't tie to the types: renaming a class leaves
// its registered name as it was, and both have to be changed together.
void register_ads_scripts(gb::ScriptRegistry& r) {
    r.add<AssignAdIds_Vorn>("AssignAdIds_Vorn");
    r.add<CheckInternetConnectivity_Vorn>("CheckInternetConnectivity_Vorn");
    r.add<AdsCaller_Vorn>("AdsCaller_Vorn");
    r.add<WatchRewardedVideoAd_Vorn>("WatchRewardedVideoAd_Vorn");
    r.add<RewardVideoAdCaller_Vorn>("RewardVideoAdCaller_Vorn");
    r.add<RewardedVideoConfirmationPopup_Vorn>("RewardedVideoConfirmationPopup_Vorn");
    r.add<HouseAdCard>("HouseAdCard");
    r.add<AdServiceStarter>("AdServiceStarter");
    r.add_static("AssignAdIds_Vorn._lovinid", &AssignAdIds_Vorn::_lovinid);
}

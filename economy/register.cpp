/*
 * Adds the economy scripts to the engine's registry, each under a text name equal to its class
 * name.
 */
#include "economy/register.h"

#include "economy/CoinHandler.h"
#include "economy/PopUpHandler.h"
#include "economy/ShopItemEffect.h"
#include "economy/UnlockLevelWithCoin.h"
#include "economy/UnlLockPopUpObject.h"
#include "economy/LockedItem.h"
#include "economy/WatchVideoBtn.h"
#include "economy/DestroyableRewardedAdCaller_Vorn.h"
#include "economy/DestroyableInterstitialAdCaller_Vorn.h"
#include "economy/InterstitialBasedItemsUnlocking_Vorn.h"
#include "economy/CoinMethod.h"
#include "economy/jellyeffect.h"
#include "economy/LevelCompleteManager.h"
#include "platform/engine/registry.h"

// Bindings elsewhere refer to scripts and methods by text, so the compiler won't catch a renamed
// class whose string here was left behind. A new economy script needs both its include above and a
// line here.
void register_economy_scripts(gb::ScriptRegistry& r) {
    r.add<CoinHandler>("CoinHandler");
    r.add<PopUpHandler>("PopUpHandler");
    r.add<ShopItemEffect>("ShopItemEffect");
    r.add<UnlockLevelWithCoin>("UnlockLevelWithCoin");
    r.add<UnlLockPopUpObject>("UnlLockPopUpObject");
    r.add<LockedItem>("LockedItem");
    r.add<WatchVideoBtn>("WatchVideoBtn");
    r.add<DestroyableRewardedAdCaller_Vorn>("DestroyableRewardedAdCaller_Vorn");
    r.add<DestroyableInterstitialAdCaller_Vorn>("DestroyableInterstitialAdCaller_Vorn");
    r.add<InterstitialBasedItemsUnlocking_Vorn>("InterstitialBasedItemsUnlocking_Vorn");
    r.add<CoinMethod>("CoinMethod");
    r.add<jellyeffect>("jellyeffect");
    r.add<LevelCompleteManager>("LevelCompleteManager");
}

/*
 * Enters the promotion scripts and their class-wide flags in the script registry under text names.
 */
#include "ads/promotion/register.h"

#include "ads/promotion/GifCrossPromotionHandler_Vorn.h"
#include "ads/promotion/MoreGamesButton.h"
#include "ads/promotion/SelfCrossPromotionHandler.h"
#include "platform/engine/registry.h"

void register_ads_promotion_scripts(gb::ScriptRegistry& registry) {
    registry.add<SelfCrossPromotionHandler>("SelfCrossPromotionHandler");
    registry.add<GifCrossPromotionHandler_Vorn>("GifCrossPromotionHandler_Vorn");
    registry.add<MoreGamesButton>("MoreGamesButton");
    // Statics belong to the class, not to an instance, so their address is handed over. The class
    // prefix keeps the two _updatesChecked entries apart.
    registry.add_static("SelfCrossPromotionHandler._updatesChecked", &SelfCrossPromotionHandler::_updatesChecked);
    registry.add_static("GifCrossPromotionHandler_Vorn._updatesChecked", &GifCrossPromotionHandler_Vorn::_updatesChecked);
    registry.add_static("GifCrossPromotionHandler_Vorn.isLooding", &GifCrossPromotionHandler_Vorn::isLooding);
}

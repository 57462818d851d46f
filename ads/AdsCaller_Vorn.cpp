/*
 * Asks for an interstitial decision on each showing, handing over its two flags.
 */
#include "ads/AdsCaller_Vorn.h"

#include "ads/interstitial_placement.h"

void AdsCaller_Vorn::on_shown() {
    ads::interstitial_decision(world(), isSplash, isLevelComplete);
}

#pragma once
// An interstitial placement: each time its object is shown, an interstitial
// decision (see interstitial_placement.h). Scenes show and hide it at once
// at a natural break; a splash placement shows nothing. The configured kind
// is kept for the record: the decision picks Menu or Selection itself.
#include "ads/ad_enums.h"
#include "platform/engine/script.h"

class AdsCaller_Vorn : public gb::Script {
public:
    int AdsType = static_cast<int>(Adspref::Menu);
    bool isSplash = false;
    bool isLevelComplete = false;

    static void describe(gb::Describe<AdsCaller_Vorn>& d) {
        d.field("AdsType", &AdsCaller_Vorn::AdsType)
            .field("isSplash", &AdsCaller_Vorn::isSplash)
            .field("isLevelComplete", &AdsCaller_Vorn::isLevelComplete);
    }

    void on_shown() override;
};

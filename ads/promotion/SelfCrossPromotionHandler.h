#pragma once
// One of the maker's other games as a still picture, with a play and an OK
// button that open its store page behind the parental gate. The descriptor
// and pictures are cached; a cached descriptor shows at once and a higher
// version found later replaces the whole set. With `SplashLoadCrossPromotion`
// it only downloads. Nothing at all while "showAds" is off.
#include <memory>
#include <optional>
#include <string>

#include "ads/promotion/promotion_cache.h"
#include "ads/promotion/promotion_descriptor.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class SelfCrossPromotionHandler : public gb::Script {
public:
    static constexpr const char* kCacheFolder = "stills";  // under <data>/promotion/
    static constexpr int kPictureMaxSide = 1024;

    bool SplashLoadCrossPromotion = false;
    std::string configFileUrl;
    gb::Ref<gb::GameObject> PromoImage;  // a UI image
    gb::Ref<gb::GameObject> PlayBtn;
    gb::Ref<gb::GameObject> OkBtn;
    gb::Ref<gb::GameObject> PromoWindow;
    gb::Ref<gb::GameObject> gate;  // the parental gate's template
    bool logOn = false;

    std::optional<promotion::Descriptor> _currentDesc;
    static bool _updatesChecked;
    int randomNumberofApps = -1;
    std::string id;

    static void describe(gb::Describe<SelfCrossPromotionHandler>& d) {
        d.field("SplashLoadCrossPromotion", &SelfCrossPromotionHandler::SplashLoadCrossPromotion)
            .field("PromoImage", &SelfCrossPromotionHandler::PromoImage)
            .field("PlayBtn", &SelfCrossPromotionHandler::PlayBtn)
            .field("OkBtn", &SelfCrossPromotionHandler::OkBtn)
            .field("PromoWindow", &SelfCrossPromotionHandler::PromoWindow)
            .field("gate", &SelfCrossPromotionHandler::gate)
            .field("logOn", &SelfCrossPromotionHandler::logOn)
            .method("OpenStore", &SelfCrossPromotionHandler::OpenStore);
    }

    SelfCrossPromotionHandler();
    SelfCrossPromotionHandler(const SelfCrossPromotionHandler& other);

    void on_start() override;
    void on_destroyed() override;

    // The store page of the app shown, behind the gate.
    void OpenStore();

    const std::string& picture_name() const { return picture_; }

private:
    gb::Task run();
    gb::Task display(bool forced);
    gb::Task check_updates();
    void show_pick();
    void hide_image();
    void bind_buttons();
    void log(const std::string& line) const;

    std::shared_ptr<promotion::PromotionCache> cache_;
    std::string picture_;
};

#pragma once
// The maker's other games, with their clips. In the splash role
// (`SplashLoadCrossPromotion`) it refreshes the descriptor and caches every
// app's clip, staying alive across the next scene loads until that is done.
// On the promotion panel it first plays the maker's own clip, then every
// 30 s a randomly picked cached app: its clip, a still of it as the icon,
// its title, and a play button that opens the app's store page (the maker's
// page while the maker's clip plays), always behind the parental gate. The
// statics hand what the splash cached to the panel; the two lists are only
// ever rebuilt together, one entry per cached clip.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/promotion/GifImagesList.h"
#include "ads/promotion/promotion_cache.h"
#include "ads/promotion/promotion_descriptor.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"
#include "platform/video/video_player.h"

class GifCrossPromotionHandler_Vorn : public gb::Script {
public:
    static constexpr double kRotateSeconds = 30.0;
    static constexpr double kPollSeconds = 0.2;
    static constexpr double kPreparedPollSeconds = 0.05;
    static constexpr double kPrepareGiveUpSeconds = 3.0;
    static constexpr int kClipMaxW = 640, kClipMaxH = 360;
    static constexpr const char* kCacheFolder = "clips";  // under <data>/promotion/

    bool SplashLoadCrossPromotion = false;
    gb::Ref<gb::GameObject> PromoImage;  // a UI image the clip plays in
    gb::Ref<gb::GameObject> PlayBtn;
    gb::Ref<gb::GameObject> iconSprite;  // a UI image
    gb::Ref<gb::Text> gameName;
    gb::Ref<gb::Text> accountNameText;
    gb::Ref<gb::GameObject> gate;  // the parental gate's template

    std::string persistancePath;
    std::optional<promotion::Descriptor> _currentDesc;
    int randomNumberofApps = -1;
    std::string id;  // the store id the play button opens; empty: the maker's page

    static bool _updatesChecked;
    static bool isLooding;  // a refresh is running
    static std::vector<GifImagesList> imagesList;
    static std::vector<std::string> videoLinks;

    static void describe(gb::Describe<GifCrossPromotionHandler_Vorn>& d) {
        d.field("SplashLoadCrossPromotion", &GifCrossPromotionHandler_Vorn::SplashLoadCrossPromotion)
            .field("PromoImage", &GifCrossPromotionHandler_Vorn::PromoImage)
            .field("PlayBtn", &GifCrossPromotionHandler_Vorn::PlayBtn)
            .field("iconSprite", &GifCrossPromotionHandler_Vorn::iconSprite)
            .field("gameName", &GifCrossPromotionHandler_Vorn::gameName)
            .field("accountNameText", &GifCrossPromotionHandler_Vorn::accountNameText)
            .field("gate", &GifCrossPromotionHandler_Vorn::gate)
            .method("Play", &GifCrossPromotionHandler_Vorn::Play)
            .method("Close", &GifCrossPromotionHandler_Vorn::Close);
    }

    GifCrossPromotionHandler_Vorn();
    GifCrossPromotionHandler_Vorn(const GifCrossPromotionHandler_Vorn& other);
    ~GifCrossPromotionHandler_Vorn() override;

    void on_start() override;
    void on_frame() override;
    void on_destroyed() override;
    bool handles_back_key() const override { return !SplashLoadCrossPromotion; }

    // The play button: the shown app's store page (or the maker's page), behind the gate.
    void Play();
    // The panel's close button and the back key.
    void Close();

    gb::VideoPlayer& videoPlayer() { return *videoPlayer_; }
    const std::string& clip_picture() const { return clip_picture_; }
    const std::string& icon_picture() const { return icon_picture_; }
    // What the play button opens now ("" when nothing).
    std::string play_link() const;

    // Back to a fresh run (tests).
    static void reset_shared();

private:
    gb::Task refresh();
    gb::Task splash_refresh();
    gb::Task rotation();
    void show_account();
    void show_image(const std::string& picture, bool visible);
    void rebuild_lists(const promotion::PromotionCache& cache);
    std::filesystem::path cache_folder() const;
    bool gate_open() const;
    void name_pictures();

    std::unique_ptr<gb::VideoPlayer> videoPlayer_;
    std::string clip_picture_, icon_picture_;  // this instance's live pictures
    std::vector<uint8_t> icon_pixels_;
    bool refreshing_ = false;
};

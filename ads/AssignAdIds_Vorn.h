#pragma once
// The ad service's configuration and banner, one per run, on an object kept
// across scene loads. Its fields are the packaged defaults; values in the
// store win over them, and a newer remote "updateCounter" replaces the stored
// values (ids and banner settings at the next start, sequences at the next
// ad). Sequence codes are in interstitial_orders.h and reward_orders.h.
#include <cstdint>
#include <string>
#include <string_view>

#include "ads/ad_enums.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class AdsCaller_Vorn;

class AssignAdIds_Vorn : public gb::Script {
public:
    static inline gb::Ref<AssignAdIds_Vorn> instance;
    static inline std::string _lovinid;

    // Store keys this script writes.
    static constexpr const char* kVideoGameIdKey = "videoGameId";
    static constexpr double kRemoteUpdateDelay = 3.0;
    static constexpr double kBannerRetry = 1.0;

    std::string admobBanner, admobInterstial, admobRewarded;
    std::string videoGameId;  // network B's game id
    std::string LovinID;      // network C's SDK key
    int adsPosition = 0;
    int bannerType = static_cast<int>(BannerType::Simple_Banner);
    int showBanner = static_cast<int>(ShowBannerEnum::showBanner);
    int menu_ads_sequence = 0, selection_ads_sequence = 0, gameEnd_ads_sequence = 0, pause_ads_sequence = 0,
        rewarded_ads_sequence = 0;
    int adsCounterNew = 1;
    gb::Ref<AdsCaller_Vorn> adCaller;
    std::string privacypolicy, moreGames, rates_us, loadingScreenLink, gifAdsDropboxLink;
    bool CB_Promotion = false;
    // The house networks' cards (templates).
    gb::Ref<gb::GameObject> houseInterstitialCard, houseVideoCard, houseBanner;

    static void describe(gb::Describe<AssignAdIds_Vorn>& d);

    void on_created() override;
    void on_destroyed() override;

    void ShowBanner();
    void HideBanner();
    void DestoryBanner();
    void RequestBanner();
    void CallInterstitialAd();
    void RemoteUpdate();
    // The month of reminders, once per install, and analytics events.
    void SetupNotificationForAMonth();
    void SendAnalytics(std::string_view eventName, std::string_view callingFrom, std::string_view anyValue);
    void SendAnalytics(std::string_view eventName);

    // The network order of an interstitial kind (stored, else configured).
    int sequence_of(Adspref kind);
    int rewarded_sequence();
    // Two triggers at the same break (a button and its placement in one
    // frame) make one ad: false for the second.
    bool claim_break();

private:
    gb::Task banner_loop();
    bool banners_on() const { return showBanner == static_cast<int>(ShowBannerEnum::showBanner); }

    uint64_t break_frame_ = UINT64_MAX;
    bool banner_wanted_ = false;  // a screen asked for the banner
};

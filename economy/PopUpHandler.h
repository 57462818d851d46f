#pragma once
// The coin shop pop-up of a scene: opened when the child has too few coins
// (or from the coin bar), closed by its own button. While it is open a
// full-screen blocker keeps taps off the scene behind it.
//
// Open: the pop-up turns upright and slides to the middle of its parent; the
// scene's coin handler reveals the piles. Close: it hops off to the left,
// the piles are emptied, and 0.4 s later it is hidden.
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class PopUpHandler : public gb::Script {
public:
    static constexpr int kOpenOrder = 1800;
    static constexpr int kClosedOrder = 1700;
    static constexpr double kOpenSeconds = 0.5;
    static constexpr double kCloseTurnSeconds = 0.3;
    static constexpr double kCloseHopSeconds = 0.5;
    static constexpr float kClosedAngle = 30;
    static constexpr gb::Vec3 kClosedPlace{-1754, -177, 0};
    static constexpr double kHideAfter = 0.4;
    static constexpr const char* kShopSound = "ShopOpenSnd";
    static constexpr const char* kCloseSound = "Sndclick";

    static inline gb::Ref<PopUpHandler> Instance;

    gb::Ref<gb::GameObject> _CoinShopPopUp;  // a panel with a canvas of its own
    gb::Ref<gb::GameObject> _DisableBtnObj;  // the full-screen blocker
    gb::Ref<gb::GameObject> _WatchVideoPopUp;  // the watch-video pop-up (PopUpHandler_watch_video.cpp)
    // The level-complete pop-ups (PopUpHandler_level_complete.cpp): the big
    // coins' pop-up (its third child hides when the counter opens), the
    // earned-coin counter and its next button.
    gb::Ref<gb::GameObject> _LevelComplete_CoinPopUp;
    gb::Ref<gb::GameObject> LevelComplete_CoinCounterPopUp;
    gb::Ref<gb::GameObject> _NextBtn;

    static void describe(gb::Describe<PopUpHandler>& d) {
        d.field("_CoinShopPopUp", &PopUpHandler::_CoinShopPopUp)
            .field("_DisableBtnObj", &PopUpHandler::_DisableBtnObj)
            .method("OpenCoinShopPopUp", &PopUpHandler::OpenCoinShopPopUp)
            .method("CloseCoinShopPopUp", &PopUpHandler::CloseCoinShopPopUp)
            .method("DisableCoinShopPopUp", &PopUpHandler::DisableCoinShopPopUp)
            .field("_WatchVideoPopUp", &PopUpHandler::_WatchVideoPopUp)
            .method("OpenWatchVideoPopUP", &PopUpHandler::OpenWatchVideoPopUP)
            .method("CloseWatchVideoPopUP", &PopUpHandler::CloseWatchVideoPopUP)
            .field("_LevelComplete_CoinPopUp", &PopUpHandler::_LevelComplete_CoinPopUp)
            .field("LevelComplete_CoinCounterPopUp", &PopUpHandler::LevelComplete_CoinCounterPopUp)
            .field("_NextBtn", &PopUpHandler::_NextBtn)
            .method("Active_LevelComplete_CoinPopUp", &PopUpHandler::Active_LevelComplete_CoinPopUp)
            .method("ActiveLevelComplete_CoinCounterPopUp", &PopUpHandler::ActiveLevelComplete_CoinCounterPopUp)
            .method("LoadNextScene", &PopUpHandler::LoadNextScene)
            .method("CloseLevelComplete_CoinPopUp", &PopUpHandler::CloseLevelComplete_CoinPopUp);
    }

    void on_start() override;

    void OpenCoinShopPopUp();
    void CloseCoinShopPopUp();
    void DisableCoinShopPopUp();
    void OpenWatchVideoPopUP();
    void CloseWatchVideoPopUP();
    // The level-complete moment: the blocker and the big coins' pop-up, and
    // 0.1 s later the coin shower.
    void Active_LevelComplete_CoinPopUp();
    void ActiveLevelComplete_CoinCounterPopUp();
    // The level list, where a finished level leads on.
    void LoadNextScene();
    // The counter's next where the scene goes on after the reward (its
    // level-complete panel): both pop-ups and the blocker go.
    void CloseLevelComplete_CoinPopUp();
    bool has_level_complete_shower() const { return static_cast<bool>(_LevelComplete_CoinPopUp); }
    bool level_complete_shower_up() const;

    bool shop_open() const { return open_; }

private:
    gb::Task praise();
    void set_order(int order) const;
    void play(const char* sound) const;
    bool open_ = false;
};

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

    static void describe(gb::Describe<PopUpHandler>& d) {
        d.field("_CoinShopPopUp", &PopUpHandler::_CoinShopPopUp)
            .field("_DisableBtnObj", &PopUpHandler::_DisableBtnObj)
            .method("OpenCoinShopPopUp", &PopUpHandler::OpenCoinShopPopUp)
            .method("CloseCoinShopPopUp", &PopUpHandler::CloseCoinShopPopUp)
            .method("DisableCoinShopPopUp", &PopUpHandler::DisableCoinShopPopUp);
    }

    void on_start() override;

    void OpenCoinShopPopUp();
    void CloseCoinShopPopUp();
    void DisableCoinShopPopUp();

    bool shop_open() const { return open_; }

private:
    void set_order(int order) const;
    void play(const char* sound) const;
    bool open_ = false;
};

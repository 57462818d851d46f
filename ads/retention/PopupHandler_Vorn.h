#pragma once
// The rate-us pop-up of the main menu: offered on every third start of its
// scene ("ratePopupCount", 1 when absent) until the app has been rated
// ("AppRate" = 1). Rating opens the store page behind the parental gate and
// is remembered only once the page was opened. Without a configured store
// page the pop-up is not offered (the starts still count).
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class PopupHandler_Vorn : public gb::Script {
public:
    int ratePopupCount = 1;  // the count read at this start
    bool showingRatePopup = false;
    gb::Ref<gb::GameObject> rateUsPopUp;
    gb::Ref<gb::GameObject> gate;  // the parental gate template

    static void describe(gb::Describe<PopupHandler_Vorn>& d) {
        d.field("ratePopupCount", &PopupHandler_Vorn::ratePopupCount)
            .field("showingRatePopup", &PopupHandler_Vorn::showingRatePopup)
            .field("rateUsPopUp", &PopupHandler_Vorn::rateUsPopUp)
            .field("gate", &PopupHandler_Vorn::gate)
            .method("RateUs", &PopupHandler_Vorn::RateUs)
            .method("CloseRatePopup", &PopupHandler_Vorn::CloseRatePopup);
    }

    void on_start() override;
    void on_frame() override;
    bool handles_back_key() const override;

    // Opens the gate; a passed gate opens the store page, stores "AppRate" and closes the pop-up.
    void RateUs();
    // Closed without rating: the pop-up goes until its next third start.
    void CloseRatePopup();

private:
    bool popup_open() const;
};

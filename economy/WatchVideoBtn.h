#pragma once
// Buttons that open and close the scene's watch-video pop-up.
#include "platform/engine/describe.h"
#include "platform/engine/script.h"

class WatchVideoBtn : public gb::Script {
public:
    static void describe(gb::Describe<WatchVideoBtn>& d) {
        d.method("OpenWatchVideoPopUp", &WatchVideoBtn::OpenWatchVideoPopUp)
            .method("CloseWatchVideoPopUp", &WatchVideoBtn::CloseWatchVideoPopUp);
    }
    void OpenWatchVideoPopUp();
    void CloseWatchVideoPopUp();
};

// The watch-video pop-up of PopUpHandler: shown and hidden by the scene's
// WatchVideoBtn buttons.
#include "economy/PopUpHandler.h"

void PopUpHandler::OpenWatchVideoPopUP() {
    if (gb::GameObject* p = _WatchVideoPopUp.get()) p->set_active(true);
}

void PopUpHandler::CloseWatchVideoPopUP() {
    if (gb::GameObject* p = _WatchVideoPopUp.get()) p->set_active(false);
}

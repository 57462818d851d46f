/*
 * Forwards both button calls to the scene's PopUpHandler through its static Instance; without one,
 * a tap does nothing.
 */
#include "economy/WatchVideoBtn.h"

#include "economy/PopUpHandler.h"

void WatchVideoBtn::OpenWatchVideoPopUp() {
    if (PopUpHandler* p = PopUpHandler::Instance.get()) p->OpenWatchVideoPopUP();
}

void WatchVideoBtn::CloseWatchVideoPopUp() {
    if (PopUpHandler* p = PopUpHandler::Instance.get()) p->CloseWatchVideoPopUP();
}

/*
 * Counts the starts of its scene in the store and shows the rate-us pop-up on every third one
 * until the app is rated. The pop-up then ends through RateUs and the gate, or through
 * CloseRatePopup, which the back key also calls.
 */
#include "ads/retention/PopupHandler_Vorn.h"

#include <exception>

#include "core/ParentalGate.h"
#include "core/gated_link.h"
#include "core/persistent_keys.h"
#include "menus/menu_click.h"
#include "platform/engine/store.h"
#include "platform/engine/world.h"
#include "platform/services/error_reporter.h"

namespace {

// Looks through the active objects for a gate that claims the back key, and returns false from the
// visitor once one is found.
bool gate_open(const gb::World& world) {
    bool open = false;
    world.visit_active([&](gb::GameObject& o) {
        // Still the key's owner in the frame it closed, whichever script runs first.
        if (auto* g = o.get<ParentalGate>(); g && g->handles_back_key()) open = true;
        return !open;
    });
    return open;
}

}  // namespace

void PopupHandler_Vorn::on_start() {
    showingRatePopup = false;
    gb::World& w = world();
    if (!w.has_store()) return;
    gb::Store& store = w.store();
    if (store.get_int(keys::AppRate) == 1) return;
    // An absent count reads as 1, so the first two starts show nothing, the third reads 3 and
    // offers the pop-up, and the next offer comes at 6.
    ratePopupCount = store.get_int(keys::ratePopupCount, 1);
    if (ratePopupCount % 3 == 0 && gb::link_configured(w, gb::Link::StorePage)) {
        if (gb::GameObject* p = rateUsPopUp.get()) {
            p->set_active(true);
            showingRatePopup = true;
        }
    }
    store.set_int(keys::ratePopupCount, ratePopupCount + 1);
}

bool PopupHandler_Vorn::popup_open() const {
    const gb::GameObject* p = rateUsPopUp.get();
    return p && p->active_self();
}

bool PopupHandler_Vorn::handles_back_key() const {
    return popup_open();
}

void PopupHandler_Vorn::on_frame() {
    // The gate over the pop-up answers the key itself.
    if (world().input().back_went_up && popup_open() && !gate_open(world())) CloseRatePopup();
}

void PopupHandler_Vorn::RateUs() {
    gb::World& w = world();
    menu_click(w);
    gb::World* wp = &w;
    // The callback holds its own copy of the handle and asks it again when it runs, because the
    // pop-up may be gone by then.
    gb::Ref<gb::GameObject> popup = rateUsPopUp;
    gated_link::open(w, gate.get(), gb::Link::StorePage, [wp, popup] {
        // Reached only when the page was handed over: a failure leaves the app unrated.
        if (wp->has_store()) wp->store().set_int(keys::AppRate, 1);
        if (gb::GameObject* p = popup.get()) p->set_active(false);
    });
}

void PopupHandler_Vorn::CloseRatePopup() {
    menu_click(world());
    if (gb::GameObject* p = rateUsPopUp.get()) p->set_active(false);
    showingRatePopup = false;
}

#include "menus/MainMenuButtons_Vorn.h"

#include <exception>

#include "core/gated_link.h"
#include "core/persistent_keys.h"
#include "menus/menu_click.h"
#include "platform/engine/host.h"
#include "platform/engine/store.h"
#include "platform/engine/world.h"
#include "platform/services/error_reporter.h"

void MainMenuButtons_Vorn::report(const std::exception& e) {
    gb::ErrorReporter::report(world(), e.what(), kFailureNote);
}

void MainMenuButtons_Vorn::on_start() {
    try {
        if (world().store().get_int(keys::privacy) == 0) {
            GDPRPanel->set_active(true);
            ispanel = true;
        }
    } catch (const std::exception& e) {
        report(e);
    }
}

bool MainMenuButtons_Vorn::panel_open() const {
    for (const auto* panel : {&RateUs, &ExistPanel, &GDPRPanel})
        if (const gb::GameObject* p = panel->get(); p && p->active_self()) return true;
    return false;
}

bool MainMenuButtons_Vorn::other_script_takes_back_key() const {
    bool taken = false;
    world().visit_active([&](gb::GameObject& o) {
        for (gb::Script* s : o.get_all<gb::Script>())
            if (s != this && s->active_and_enabled() && s->handles_back_key()) taken = true;
        return !taken;
    });
    return taken;
}

void MainMenuButtons_Vorn::on_frame() {
    if (!world().input().back_went_up) return;
    // A gate or a panel over the menu that answers the key itself has it first.
    if (other_script_takes_back_key()) return;
    // A panel that went by its own button (the rating's post) is not open.
    if (ispanel && !panel_open()) ispanel = false;
    if (ispanel) {
        ClosePanel();
        return;
    }
    ispanel = true;
    if (world().store().get_int(keys::rateus) != 0)
        ExistPanel->set_active(true);
    else
        RateUs->set_active(true);
}

void MainMenuButtons_Vorn::ClosePanel() {
    try {
        menu_click(world());
        // Once the rating panel has been seen to its end, the back key offers the exit.
        if (RateUs->active_self()) world().store().set_int(keys::rateus, 1);
        RateUs->set_active(false);
        ExistPanel->set_active(false);
        // The consent panel stays until it is accepted, and nothing opens over it.
        ispanel = GDPRPanel->active_self();
    } catch (const std::exception& e) {
        report(e);
    }
}

void MainMenuButtons_Vorn::CloseGDPRPanel() {
    try {
        menu_click(world());
        world().store().set_int(keys::privacy, 1);
        GDPRPanel->set_active(false);
        // No panel is open any more, so the next back key opens one.
        ispanel = false;
    } catch (const std::exception& e) {
        report(e);
    }
}

void MainMenuButtons_Vorn::ExitApplication() {
    world().host().quit();
}

void MainMenuButtons_Vorn::MoreGames() {
    gated_link::open(world(), gate.get(), gb::Link::MakerPage);
}

void MainMenuButtons_Vorn::RateUsLink() {
    gated_link::open(world(), gate.get(), gb::Link::StorePage);
}

void MainMenuButtons_Vorn::PrivacyPolicyLink() {
    gated_link::open(world(), gate.get(), gb::Link::PrivacyPage);
}

/*
 * Hides the privacy card at start if it was accepted before, and otherwise lets the player open
 * the policy or accept it.
 */
#include "ads/retention/PrivacyPanel_Vorn.h"

#include "core/gated_link.h"
#include "core/persistent_keys.h"
#include "menus/menu_click.h"
#include "platform/engine/store.h"
#include "platform/engine/world.h"

void PrivacyPanel_Vorn::on_start() {
    if (world().has_store() && world().store().get_int(keys::PrivacyPolicy) == 1)
        game_object().set_active(false);
}

void PrivacyPanel_Vorn::VisitWebsite() {
    menu_click(world());
    gated_link::open(world(), gate.get(), gb::Link::PrivacyPage);
}

void PrivacyPanel_Vorn::AcceptOurPrivacyPolicy() {
    menu_click(world());
    // Without a store the card still closes, but the acceptance isn't remembered.
    if (world().has_store()) world().store().set_int(keys::PrivacyPolicy, 1);
    game_object().set_active(false);
}

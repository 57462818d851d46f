/*
 * Passes one registry through the register functions of the game's subsystem folders, so a single
 * call adds all their scripts.
 */
#include "app/game_scripts.h"

#include "achievements/register.h"
#include "ads/promotion/register.h"
#include "ads/register.h"
#include "ads/retention/register.h"
#include "audio_fx/register.h"
#include "core/register.h"
#include "economy/register.h"
#include "kitchen/finish/register.h"
#include "kitchen/prep/register.h"
#include "menus/register.h"
#include "orders/register.h"

// Each subsystem folder registers its own scripts; add a new folder here.
void register_game_scripts(gb::ScriptRegistry& registry) {
    // A new folder needs its register.h included above as well as its call here. Nested folders
    // have calls of their own: the two kitchen parts, and promotion and retention besides ads
    // itself.
    register_core_scripts(registry);
    register_audio_fx_scripts(registry);
    register_menus_scripts(registry);
    register_kitchen_prep_scripts(registry);
    register_kitchen_finish_scripts(registry);
    register_orders_scripts(registry);
    register_economy_scripts(registry);
    register_achievements_scripts(registry);
    register_ads_scripts(registry);
    register_ads_promotion_scripts(registry);
    register_ads_retention_scripts(registry);
}

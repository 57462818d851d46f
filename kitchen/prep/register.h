#pragma once
// Registers the drag scripts, tilt controllers and pulsing highlight that
// every kitchen step uses, the recipe choices, and the cake mixing screen.
namespace gb {
class ScriptRegistry;
}

void register_kitchen_prep_scripts(gb::ScriptRegistry& registry);
// The helpers and the recipe choices alone: for tests that put stand-ins in
// place of the mixing controllers.
void register_kitchen_prep_helpers(gb::ScriptRegistry& registry);
// The cake mixing screen's controller, props and fruit panel.
void register_cake_mixing_scripts(gb::ScriptRegistry& registry);

#pragma once
// Registers the drag scripts, tilt controllers and pulsing highlight that
// every kitchen step uses, and the recipe choices.
namespace gb {
class ScriptRegistry;
}

void register_kitchen_prep_scripts(gb::ScriptRegistry& registry);

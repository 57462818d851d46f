#pragma once
// Registers the game state, scene flow, splash and loading scripts.
namespace gb {
class ScriptRegistry;
}

void register_core_scripts(gb::ScriptRegistry& registry);

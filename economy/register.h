#pragma once
// Registers the coin wallet, the coin shop pop-up and the shop wobble.
namespace gb {
class ScriptRegistry;
}

void register_economy_scripts(gb::ScriptRegistry& registry);

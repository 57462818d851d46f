#pragma once
// Registers the ad service, its placements and reward buttons.
namespace gb {
class ScriptRegistry;
}

void register_ads_scripts(gb::ScriptRegistry& registry);

#pragma once
// Registers the cross-promotion of the maker's other games.
namespace gb {
class ScriptRegistry;
}

void register_ads_promotion_scripts(gb::ScriptRegistry& registry);

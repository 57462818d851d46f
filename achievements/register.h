#pragma once
// Registers the achievement scripts: the panel and its rows, the updater and
// its banners, the store access and the main menu's trophy.
namespace gb {
class ScriptRegistry;
}

void register_achievements_scripts(gb::ScriptRegistry& registry);

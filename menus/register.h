#pragma once
// Registers the main menu, its modes, the menu book and the title screen.
namespace gb {
class ScriptRegistry;
}

void register_menus_scripts(gb::ScriptRegistry& registry);

#pragma once
// Registers every script class and class-wide value of the game: the one
// place that knows every subsystem folder.
namespace gb {
class ScriptRegistry;
}

void register_game_scripts(gb::ScriptRegistry& registry);

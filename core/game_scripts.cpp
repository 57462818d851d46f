#include "core/game_scripts.h"

#include "platform/engine/registry.h"

void register_game_scripts(gb::ScriptRegistry&) {}

#pragma once
// Registers the finishing steps: the ovens, creaming, the cake's face and the
// decoration. Each step registers its own scripts in its own file.
namespace gb {
class ScriptRegistry;
}

void register_kitchen_finish_scripts(gb::ScriptRegistry& registry);

void register_oven_scripts(gb::ScriptRegistry& registry);        // oven_register.cpp
void register_cream_scripts(gb::ScriptRegistry& registry);       // cream_register.cpp
void register_face_scripts(gb::ScriptRegistry& registry);        // face_register.cpp
void register_decoration_scripts(gb::ScriptRegistry& registry);  // decoration_register.cpp
void register_cookies_finish_scripts(gb::ScriptRegistry& registry);  // cookies_register.cpp
void register_cupcake_finish_scripts(gb::ScriptRegistry& registry);  // cupcake_register.cpp

#pragma once
// Registers the motion and fill effects and the scenes' sound helper.
namespace gb {
class ScriptRegistry;
}

void register_audio_fx_scripts(gb::ScriptRegistry& registry);

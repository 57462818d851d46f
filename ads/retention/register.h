#pragma once
// Registers the rating prompt, the privacy notice, reminders, the retention event and sharing.
namespace gb {
class ScriptRegistry;
}

void register_ads_retention_scripts(gb::ScriptRegistry& registry);

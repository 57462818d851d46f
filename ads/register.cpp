#include "ads/register.h"

#include "platform/engine/registry.h"

void register_ads_scripts(gb::ScriptRegistry& /*registry*/) {}

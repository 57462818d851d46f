#include "ads/retention/register.h"

#include "platform/engine/registry.h"

void register_ads_retention_scripts(gb::ScriptRegistry& /*registry*/) {}

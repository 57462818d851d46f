#include "ads/promotion/register.h"

#include "platform/engine/registry.h"

void register_ads_promotion_scripts(gb::ScriptRegistry& /*registry*/) {}

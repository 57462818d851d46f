#include "economy/register.h"

#include "economy/CoinHandler.h"
#include "economy/PopUpHandler.h"
#include "economy/ShopItemEffect.h"
#include "platform/engine/registry.h"

void register_economy_scripts(gb::ScriptRegistry& r) {
    r.add<CoinHandler>("CoinHandler");
    r.add<PopUpHandler>("PopUpHandler");
    r.add<ShopItemEffect>("ShopItemEffect");
}

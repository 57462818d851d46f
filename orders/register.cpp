#include "orders/register.h"

#include "orders/OrderControler.h"
#include "orders/random_orderGenrated.h"
#include "platform/engine/registry.h"

void register_orders_scripts(gb::ScriptRegistry& r) {
    r.add<random_orderGenrated>("random_orderGenrated");
    r.add<OrderControler>("OrderControler");
}

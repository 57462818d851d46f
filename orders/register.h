#pragma once
// Registers the customer order and the menu orders.
namespace gb {
class ScriptRegistry;
}

void register_orders_scripts(gb::ScriptRegistry& registry);

#include "kitchen/finish/register.h"
#include "platform/engine/registry.h"

void register_oven_scripts(gb::ScriptRegistry& r) {
    (void)r;
}

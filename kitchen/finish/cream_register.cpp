#include "kitchen/finish/register.h"
#include "platform/engine/registry.h"

void register_cream_scripts(gb::ScriptRegistry& r) {
    (void)r;
}

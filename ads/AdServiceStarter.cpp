#include "ads/AdServiceStarter.h"

#include "ads/AssignAdIds_Vorn.h"
#include "platform/engine/world.h"

void AdServiceStarter::on_created() {
    // Another script's static reference is the guard, so no copy is made while it is set.
    if (AssignAdIds_Vorn::instance) return;
    if (const gb::GameObject* original = service.get()) {
        gb::GameObject& copy = world().instantiate(*original);
        copy.set_active(true);
    }
}

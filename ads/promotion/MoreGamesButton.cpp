#include "ads/promotion/MoreGamesButton.h"

#include "platform/engine/world.h"

void MoreGamesButton::Open() {
    const gb::GameObject* t = panel.get();
    if (!t) return;
    // One panel at a time: a second tap while it opens does nothing.
    std::string name = t->name() + "(Clone)";
    if (world().find(name)) return;
    gb::GameObject& copy = world().instantiate(*t);
    copy.set_active(true);
}

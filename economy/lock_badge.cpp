/*
 * Switches one blocking point of an item on or off.
 */
#include "economy/lock_badge.h"

#include "platform/engine/area.h"
#include "platform/engine/button.h"

namespace lock_badge {

void set_blocked(gb::GameObject& item, bool blocked) {
    // The kind is the outer loop, so a 2D box wins even when a 3D box is listed first.
    for (gb::AreaKind kind : {gb::AreaKind::TwoD, gb::AreaKind::ThreeD})
        for (gb::Area* area : item.get_all<gb::Area>())
            if (area->shape == gb::AreaShape::Box && area->area_kind == kind) {
                area->set_enabled(!blocked);
                return;
            }
    if (auto* button = item.get<gb::Button>()) button->interactable = !blocked;
}

}  // namespace lock_badge

#include "kitchen/finish/Exit_Chaking_MN.h"

#include "kitchen/finish/toping_placing_MN.h"
#include "platform/engine/object.h"

void Exit_Chaking_MN::on_overlap_end(gb::GameObject& other, gb::AreaKind kind) {
    if (kind != gb::AreaKind::TwoD) return;
    const gb::GameObject& self = game_object();
    if (!self.compare_tag("topping") && !self.compare_tag("Finish")) return;
    if (other.name() != "cake" && other.name() != "deco2_obj_free") return;
    toping_placing_MN* placer = toping_placing_MN::_instance.get();
    // Only the piece under the finger: a fixed piece's area switching off ends its overlaps too.
    if (placer && placer->lastObject.get() == &self) placer->insideToping = false;
}

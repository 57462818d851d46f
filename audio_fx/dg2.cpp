/*
 * Supplies the position test that DragHome asks before each drag step.
 */
#include "audio_fx/dg2.h"

#include "platform/engine/object.h"

bool dg2::may_follow() const {
    // The test uses the place before the move, so one drag step may carry the prop out; the next
    // is refused.
    const gb::Vec3 at = game_object().world_position();
    return at.x >= kMinX && at.y <= kMaxY;
}

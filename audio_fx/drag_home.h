#pragma once
// What dg and dg2 share: a prop the finger drags about that goes home (to the
// local position it had at the start) when let go. While held it is drawn in
// front (order 50), at depth -1, with its own tweens held.
#include "kitchen/prep/Notification.h"
#include "kitchen/prep/drag_grip.h"
#include "platform/engine/describe.h"
#include "platform/engine/math.h"
#include "platform/engine/script.h"

namespace drag_home {

inline constexpr int kHeldOrder = 50;
inline constexpr float kHeldDepth = -1;

class DragHome : public gb::Script {
public:
    gb::Vec3 screenPoint{};
    gb::Vec3 offset{};
    gb::Vec3 myPos{};
    int Sortorder = 0;
    bool flag1 = false;
    bool flag2 = false;
    bool flagb = false;
    gb::Vec3 Pos{};
    kitchen::Notification ActionDownEvent;
    kitchen::Notification ActionMoveEvent;
    kitchen::Notification ActionUpEvent;

    void on_start() override;
    void on_pointer_pressed(const gb::PointerEvent& event) override;
    void on_pointer_dragged(const gb::PointerEvent& event) override;
    void on_pointer_released(const gb::PointerEvent& event) override;

protected:
    template <class T>
    static void describe_fields(gb::Describe<T>& d) {
        // Members of this base, seen as members of the described class.
        auto as = []<class M>(M DragHome::*m) { return static_cast<M T::*>(m); };
        d.field("screenPoint", as(&DragHome::screenPoint))
            .field("offset", as(&DragHome::offset))
            .field("myPos", as(&DragHome::myPos))
            .field("Sortorder", as(&DragHome::Sortorder))
            .field("flag1", as(&DragHome::flag1))
            .field("flag2", as(&DragHome::flag2))
            .field("flagb", as(&DragHome::flagb))
            .field("Pos", as(&DragHome::Pos));
    }
    // Whether the prop follows the finger from where it stands now.
    virtual bool may_follow() const { return true; }

private:
    void set_order(int order);
    kitchen::DragGrip grip_;
};

}  // namespace drag_home

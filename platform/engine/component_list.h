#pragma once
// The components of one kind that a System updates every frame, so the
// frame loop does not walk the whole tree looking for them.
//
// Components add themselves when they join the running world (on_attached);
// the first update also collects any that joined before the system was added.
// Destroyed components drop out on the next update. Entries are weak, so the
// list never keeps a component alive.
#include <memory>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace gb {

template <class T>
class ComponentList {
public:
    ComponentList() { items_.reserve(64); }

    void add(T& c) {
        if (!scanned_) return;  // the first update's scan will find it
        items_.push_back(std::static_pointer_cast<T>(c.shared_from_this()));
    }

    // Calls fn(T&) for each live component, in the order they joined. Components
    // added during the pass wait for the next one.
    template <class F>
    void update(World& world, F&& fn) {
        if (!scanned_) scan(world);
        const size_t n = items_.size();
        bool dead = false;
        for (size_t i = 0; i < n; ++i) {
            std::shared_ptr<T> c = items_[i].lock();  // keeps it intact through its callbacks
            if (!c || c->destroyed() || !c->owner()) {
                dead = true;
                continue;
            }
            if (c->owner()->live()) fn(*c);
        }
        if (dead)
            std::erase_if(items_, [](const std::weak_ptr<T>& w) {
                auto c = w.lock();
                return !c || c->destroyed() || !c->owner();
            });
    }

    size_t size() const { return items_.size(); }

private:
    void scan(World& world) {
        scanned_ = true;
        items_.clear();
        world.visit_all([&](GameObject& o) {
            for (auto& c : o.components())
                if (auto t = std::dynamic_pointer_cast<T>(c); t && !t->destroyed()) items_.push_back(t);
        });
    }

    std::vector<std::weak_ptr<T>> items_;
    bool scanned_ = false;
};

}  // namespace gb

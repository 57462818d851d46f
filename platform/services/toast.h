#pragma once
// Short messages over the game ("No, Network Available"). The display is a
// System of the world, so tests swap it; a world without one shows nothing.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/system.h"
#include "platform/engine/world.h"

namespace gb {

class Toasts : public System {
public:
    static Toasts* of(const World& world) { return world.system<Toasts>(); }
    virtual void show(std::string_view text) = 0;
};

// Remembers every message, in order (headless runs, tests).
class RecordingToasts : public Toasts {
public:
    void show(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

// Shows `text` where the world has a toast display; skipped otherwise.
inline void toast(const World& world, std::string_view text) {
    if (Toasts* t = Toasts::of(world)) t->show(text);
}

}  // namespace gb

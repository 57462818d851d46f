/*
 * Opens a link only from the parental gate's callback. open checks the address first and the gate
 * template second, then returns without waiting for an answer, so true means the gate was put up,
 * not that the link opened.
 */
#include "core/gated_link.h"

#include <cstdio>
#include <exception>

#include "core/ParentalGate.h"
#include "platform/engine/world.h"
#include "platform/services/error_reporter.h"

namespace gated_link {

const char* purpose_of(gb::Link link) {
    switch (link) {
        case gb::Link::StorePage:
            return "link:store";
        case gb::Link::MakerPage:
            return "link:maker";
        case gb::Link::PrivacyPage:
            return "link:privacy";
    }
    return "link";
}

bool open(gb::World& world, const gb::GameObject* gate_template, gb::Link link,
          std::function<void()> opened) {
    if (!gb::link_configured(world, link)) return false;
    if (!gate_template) {
        // Never open a link without the gate, even when a scene forgot to wire it.
        std::fprintf(stderr, "%s: no parental gate is wired to this button, so the link stays closed\n",
                     purpose_of(link));
        return false;
    }
    gb::World* w = &world;
    auto* gate =
        ParentalGate::open(world, *gate_template, purpose_of(link), [w, link, opened = std::move(opened)] {
            // This runs from the gate, possibly long after open has returned, so an exception is
            // reported here instead of being left to the gate's code.
            try {
                if (gb::open_link(*w, link) && opened) opened();
            } catch (const std::exception& e) {
                gb::ErrorReporter::report(*w, e.what(), "function not set");
            }
        });
    return gate != nullptr;
}

}  // namespace gated_link

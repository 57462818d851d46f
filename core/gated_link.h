#pragma once
// A link out behind the parental gate: nothing opens until a grown-up has
// answered the gate, and a link that is not configured opens nothing (its
// button is hidden by ConfiguredLink). `opened` runs only once the address
// was handed to the host (the rating remembers it was given).
#include <functional>

#include "platform/engine/object.h"
#include "platform/services/links.h"

namespace gb {
class World;
}

namespace gated_link {

// False when nothing was asked: no gate template, no address, or the gate
// resting after three misses.
bool open(gb::World& world, const gb::GameObject* gate_template, gb::Link link,
          std::function<void()> opened = {});

const char* purpose_of(gb::Link link);

}  // namespace gated_link

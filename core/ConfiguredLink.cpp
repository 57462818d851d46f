/*
 * Hides a link button at start when its link name is unknown or the link is not configured.
 * on_start decides, put_away switches off the parts through the object's whole subtree, and hides
 * lets other code ask for the result, which is false until on_start has run.
 */
#include "core/ConfiguredLink.h"

#include <cstdio>

#include "platform/engine/area.h"
#include "platform/engine/button.h"
#include "platform/engine/object.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"
#include "platform/services/links.h"

namespace {

void put_away(gb::GameObject& o) {
    for (auto* c : o.get_all<gb::Sprite>()) c->set_enabled(false);
    for (auto* c : o.get_all<gb::UiImage>()) c->set_enabled(false);
    for (auto* c : o.get_all<gb::Text>()) c->set_enabled(false);
    for (auto* c : o.get_all<gb::Button>()) c->set_enabled(false);
    for (auto* c : o.get_all<gb::Area>()) c->set_enabled(false);
    for (const auto& child : o.children()) put_away(*child);
}

}  // namespace

void ConfiguredLink::on_start() {
    gb::Link which{};
    const bool known = gb::link_from_name(link, which);
    if (!known)
        std::fprintf(stderr,
                     "ConfiguredLink on \"%s\": unknown link \"%s\" (store, maker or privacy); hidden\n",
                     game_object().name().c_str(), link.c_str());
    // An unknown name falls through to hiding, and the short circuit keeps the default `which`
    // from being looked up.
    if (known && gb::link_configured(world(), which)) return;
    hidden_ = true;
    put_away(game_object());
}

bool ConfiguredLink::hides(const gb::GameObject& obj) {
    const ConfiguredLink* l = obj.get<ConfiguredLink>();
    return l && l->hidden();
}

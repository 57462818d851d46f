/*
 * Decides whether a break in the game shows an interstitial and which network gets it.
 * interstitial_decision checks the layer and claims the break, waits for the connectivity probe,
 * then tries A alone or walks the network order for the placement kind. The first network with a
 * loaded ad is asked and the rest are left alone.
 */
#include "ads/interstitial_placement.h"

#include "ads/AssignAdIds_Vorn.h"
#include "ads/show_ads.h"
#include "platform/engine/world.h"

namespace ads {
namespace {

std::optional<Net> show(AdLayer& layer, Net n) {
    layer.show_interstitial_on(n, nullptr);
    // Names the network that was asked; with no callback passed, a show that fails is not noticed
    // here.
    return n;
}

std::optional<Net> a_alone(AdLayer& layer) {
    if (layer.interstitial_loaded(Net::A)) return show(layer, Net::A);
    return std::nullopt;
}

}  // namespace

std::optional<Net> try_interstitial_order(AdLayer& layer, int sequence) {
    switch (sequence) {
        case 0:
            if (layer.interstitial_loaded(Net::A)) return show(layer, Net::A);
            if (layer.interstitial_loaded(Net::C)) return show(layer, Net::C);
            // C is asked before B is tried, so it loads for a later break even when B fills this
            // one.
            layer.preload_interstitial(Net::C);
            if (layer.interstitial_loaded(Net::B)) return show(layer, Net::B);
            return std::nullopt;
        case 1:
            if (layer.interstitial_loaded(Net::B)) return show(layer, Net::B);
            if (layer.interstitial_loaded(Net::A)) return show(layer, Net::A);
            if (layer.interstitial_loaded(Net::C)) return show(layer, Net::C);
            layer.preload_interstitial(Net::C);
            return std::nullopt;
        case 2:
            if (layer.interstitial_loaded(Net::C)) return show(layer, Net::C);
            layer.preload_interstitial(Net::C);
            if (layer.interstitial_loaded(Net::A)) return show(layer, Net::A);
            if (layer.interstitial_loaded(Net::B)) return show(layer, Net::B);
            return std::nullopt;
        case 3:
            if (layer.interstitial_loaded(Net::A)) return show(layer, Net::A);
            if (layer.interstitial_loaded(Net::B)) return show(layer, Net::B);
            if (layer.interstitial_loaded(Net::C)) return show(layer, Net::C);
            layer.preload_interstitial(Net::C);
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

void interstitial_decision(gb::World& world, bool is_splash, bool is_level_complete) {
    // Never at launch.
    if (is_splash) return;
    auto* layer = AdLayer::of(world);
    auto* ids = AssignAdIds_Vorn::instance.get();
    // claim_break is tested last, so no break is claimed when there is nothing to show it with.
    if (!layer || !ids || !layer->reachable() || !ids->claim_break()) return;
    gb::World* w = &world;
    layer->probe([w, is_level_complete](bool yes) {
        // Both are looked up again because the probe may answer later, when either could be gone.
        auto* layer = AdLayer::of(*w);
        auto* ids = AssignAdIds_Vorn::instance.get();
        if (!layer || !ids) return;
        if (!yes || !show_ads(*w)) {
            a_alone(*layer);
            return;
        }
        Adspref kind = Adspref::Menu;
        if (!is_level_complete) {
            // Counter values 4 and 5 give Selection, 6 gives Menu. Level ends and the A-alone path
            // leave the counter as it is.
            kind = ids->adsCounterNew % 3 != 0 ? Adspref::Selection : Adspref::Menu;
            ++ids->adsCounterNew;
        }
        try_interstitial_order(*layer, ids->sequence_of(kind));
    });
}

}  // namespace ads
